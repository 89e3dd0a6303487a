#pragma once

#include <QByteArray>
#include <QString>

// Appends bytes to the regular file at path, creating it if it is missing,
// and closes it again: all of the bytes or none of them, since a write cut
// short (a full disk, a file size limit) is cut back off the file. Never
// waits: a FIFO, a device or a socket in the file's place is refused.
// Returns why it failed, naming the file by its absolute path; empty when
// every byte went in.
QString appendWhole(const QString& path, const QByteArray& bytes);
