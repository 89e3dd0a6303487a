#include "options/LogFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString failure(const char* what, const QString& path, const QString& why) {
    return QStringLiteral("cannot %1 %2: %3")
        .arg(QLatin1String(what), QFileInfo(path).absoluteFilePath(), why);
}

QString systemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes every byte at the end of the file, going on after short writes and
// interrupted ones; the errno of the write that failed, or 0.
int writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}

} // namespace

QString appendWhole(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // Opening a device or a FIFO may wait or do something of its own: what is
    // there already and is no regular file is not even opened.
    struct stat found {};
    if (::stat(name.constData(), &found) == 0 && !S_ISREG(found.st_mode))
        return failure("open", path, QStringLiteral("not a regular file"));
    // In case one takes the file's place meanwhile: without O_NONBLOCK,
    // opening a FIFO for writing waits for a reader. With it a FIFO without a
    // reader fails to open, and anything else that is not a regular file is
    // closed again before a byte goes in.
    const int fd = ::open(name.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return failure("open", path, systemWords(errno));
    struct stat status {};
    QString refusal;
    if (::fstat(fd, &status) != 0)
        refusal = systemWords(errno);
    else if (!S_ISREG(status.st_mode))
        refusal = QStringLiteral("not a regular file");
    if (!refusal.isEmpty()) {
        ::close(fd);
        return failure("open", path, refusal);
    }

    if (const int error = writeAll(fd, bytes)) {
        QString why = systemWords(error);
        if (::ftruncate(fd, status.st_size) != 0)
            why += QStringLiteral(", and the part written could not be taken back: ") +
                   systemWords(errno);
        ::close(fd);
        return failure("write", path, why);
    }
    if (::close(fd) != 0)
        return failure("write", path, systemWords(errno));
    return {};
}
