#include "app/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

int twipsToPixels(double twips) {
    return int(std::lround(twips * logicalDpi() / 1440.0));
}

double pixelsToTwips(int pixels) {
    return pixels * 1440.0 / logicalDpi();
}

QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

QSize twipsSize(int width, int height) {
    return QSize(twipsToPixels(width), twipsToPixels(height));
}

QFont designFont(const QString& family, double pointSize, bool bold, bool italic, bool underline) {
    QFont font(family);
    // Where the Windows sans faces are missing, the desktop's default sans
    // stands in and is wide enough to cut captions off; Arial's metric twin
    // comes close to their widths.
    if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("Microsoft Sans Serif"))
        font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
