#pragma once

#include <QPixmap>
#include <QSizeF>
#include <QtGlobal>

class QPainter;

// A hidden holder of a picture: its outer size in the window's twips and its
// inner size in its own scale units.
struct PictureHolder {
    QPixmap picture;
    QSizeF outerTwips{1500, 1000};
    QSizeF innerUnits{1500, 1000};
};

struct TileGrid {
    qint16 lastColumn; // columns 0..lastColumn are drawn
    qint16 lastRow;
};

// Outer size over the tile size, plus one, rounded half to even: the grid
// always reaches past the right and bottom edges of the client area.
TileGrid tileGridFor(QSizeF formOuterTwips, QSizeF tileOuterTwips);

// Covers the window's client area with the holder's picture, column by column.
void TileBackground(QPainter& painter, QSizeF formOuterTwips, const PictureHolder& tile);
