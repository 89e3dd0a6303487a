#include "app/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

int TwipsToPixels(double twips) {
    return int(std::lround(twips * LogicalDpi() / 1440.0));
}

double PixelsToTwips(int pixels) {
    return pixels * 1440.0 / LogicalDpi();
}

QRect TwipsRect(int left, int top, int width, int height) {
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return QRect(x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y);
}

QFont DesignFont(const QString& family, double pointSize, bool bold, bool italic, bool underline) {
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
