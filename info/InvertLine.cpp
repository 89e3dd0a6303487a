/*
 * Flips the pixels already painted beneath a strip centred on the given height.
 */
#include "info/InvertLine.h"

#include <QPainter>

InvertLine::InvertLine(QWidget* parent, QPoint from, int length, int width) : QWidget(parent) {
    setGeometry(from.x(), from.y() - width / 2, length, width);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InvertLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // The raster operation ignores the source, so black has no effect on the result.
    painter.fillRect(rect(), Qt::black);
}
