/*
 * Checks how many tiles cover a form and where the copies land when painted. The grid test
 * compares the counts from tileGridFor; the painting test draws a marked picture onto an image and
 * reads pixels back. QTEST_MAIN provides the application object that QPixmap needs.
 */
#include "clock/TileBackground.h"

#include "app/Twips.h"

#include <QPainter>
#include <QTest>

class tst_TileBackground : public QObject {
    Q_OBJECT
private slots:
    void grid_data();
    void grid();
    void tilesAbutFromTheTopLeft();
};

void tst_TileBackground::grid_data() {
    QTest::addColumn<QSizeF>("form");
    QTest::addColumn<QSizeF>("tile");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    // Counts include both bounds: lastColumn + 1 columns are drawn.
    QTest::newRow("design window") << QSizeF(8595, 4905) << QSizeF(1500, 1000) << 8 << 7;
    // The rows fit form / tile + 1 with halves rounded to even: 8250 / 1500 + 1 = 6.5 gives
    // lastColumn 6, and 9750 / 1500 + 1 = 7.5 gives 8.
    QTest::newRow("6.5 rounds to even 6") << QSizeF(8250, 1000) << QSizeF(1500, 1000) << 7 << 3;
    QTest::newRow("7.5 rounds to even 8") << QSizeF(9750, 1000) << QSizeF(1500, 1000) << 9 << 3;
    QTest::newRow("exact multiple") << QSizeF(3000, 2000) << QSizeF(1500, 1000) << 4 << 4;
    QTest::newRow("smaller than a tile") << QSizeF(600, 300) << QSizeF(1500, 1000) << 2 << 2;
}

void tst_TileBackground::grid() {
    QFETCH(QSizeF, form);
    QFETCH(QSizeF, tile);
    QFETCH(int, columns);
    QFETCH(int, rows);

    const TileGrid grid = tileGridFor(form, tile);
    QCOMPARE(grid.lastColumn + 1, columns);
    QCOMPARE(grid.lastRow + 1, rows);
}

void tst_TileBackground::tilesAbutFromTheTopLeft() {
    // A tile whose top-left pixel is marked shows where each copy starts.
    QImage picture(98, 66, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    PictureHolder holder;
    holder.picture = QPixmap::fromImage(picture);

    QImage surface(twipsToPixels(8505), twipsToPixels(4245), QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    TileBackground(painter, QSizeF(8595, 4905), holder);
    // Painting has to end before the surface is read.
    painter.end();

    // Nothing of the client area is left unpainted.
    for (int y = 0; y < surface.height(); y += 7)
        for (int x = 0; x < surface.width(); x += 7)
            QVERIFY2(surface.pixel(x, y) != qRgb(255, 255, 255),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
    // Tiles start every 1500 by 1000 twips; the last marks checked, at 7500 and 4000, still lie
    // inside the 8505 by 4245 surface.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j)
            QCOMPARE(qRed(surface.pixel(twipsToPixels(i * 1500), twipsToPixels(j * 1000))), 255);
    // Dark gray has a red part of 128, so a point inside the first tile must not read 255.
    QVERIFY(qRed(surface.pixel(twipsToPixels(750), twipsToPixels(500))) != 255);
}

QTEST_MAIN(tst_TileBackground)
#include "tst_tilebackground.moc"
