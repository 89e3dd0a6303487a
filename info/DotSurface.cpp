#include "info/DotSurface.h"

#include <QPaintEvent>
#include <QPainter>

DotSurface::DotSurface(QWidget* window)
    : QWidget(window), dots_(window->size(), QImage::Format_ARGB32_Premultiplied) {
    setGeometry(window->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    dots_.fill(Qt::transparent);
}

void DotSurface::drawDot(QPoint centre, const QColor& color, int width) {
    QPainter painter(&dots_);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    // Centred on the middle of the pixel: one set on its corner comes out a
    // square one pixel short of the width.
    painter.drawPoint(QPointF(centre) + QPointF(0.5, 0.5));
    update(QRect(centre, QSize()).adjusted(-width, -width, width, width));
}

void DotSurface::clearDots(const QRect& area) {
    QPainter painter(&dots_);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
    update(area);
}

void DotSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), dots_, event->rect());
}
