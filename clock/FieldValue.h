#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The number a field's text holds, read as a signed 16-bit integer: blanks
// around it ignored, leading zeros allowed, a fraction (in the locale's
// notation) rounded to the nearest integer with halves going to the even one.
// Empty when the text is no number or lies outside -32768..32767.
std::optional<qint16> fieldValue(const QString& text, const QLocale& locale = QLocale());
