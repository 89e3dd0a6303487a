/*
 * Covers the painted area with a grid of copies of one picture, counting the tiles from outer
 * sizes but spacing them by the holder's inner size.
 */
#include "clock/TileBackground.h"

#include "app/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
qint16 roundToInt16(double value) {
    const double rounded = std::nearbyint(value); // ties to even
    return qint16(std::clamp(rounded, -32768.0, 32767.0));
}
} // namespace

TileGrid tileGridFor(QSizeF formOuterTwips, QSizeF tileOuterTwips) {
    // A 4500-twip width over 1500-twip tiles gives 4, so columns 0 to 4 are drawn.
    return {roundToInt16(formOuterTwips.width() / tileOuterTwips.width() + 1),
            roundToInt16(formOuterTwips.height() / tileOuterTwips.height() + 1)};
}

void TileBackground(QPainter& painter, QSizeF formOuterTwips, const PictureHolder& tile) {
    const TileGrid grid = tileGridFor(formOuterTwips, tile.outerTwips);
    const double w = tile.innerUnits.width();
    const double h = tile.innerUnits.height();
    for (qint16 i = 0; i <= grid.lastColumn; ++i) {
        for (qint16 j = 0; j <= grid.lastRow; ++j) {
            const int x = twipsToPixels(i * w);
            const int y = twipsToPixels(j * h);
            // The size is the distance to the next tile's converted corner, so rounding leaves no
            // gap or overlap between neighbours.
            const QRect target(x, y, twipsToPixels((i + 1) * w) - x,
                               twipsToPixels((j + 1) * h) - y);
            painter.drawPixmap(target, tile.picture);
        }
    }
}
