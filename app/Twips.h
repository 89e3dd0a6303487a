#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// Window design units: twips (1/1440 inch) at the screen's logical DPI, and
// colours written with blue in the high byte and red in the low byte.
double logicalDpi();
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsRect(int left, int top, int width, int height);

inline QColor bgr(unsigned value) {
    return QColor::fromRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont designFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);
