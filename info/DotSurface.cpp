#include "info/DotSurface.h"

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

DotSurface::DotSurface(QWidget* window) : QWidget(window) {
    setGeometry(window->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotSurface::drawDot(QPoint centre, const QColor& color, int width) {
    // Drawn on its own first, for its shape: only the dot's pixels are
    // repainted, so the dots around it stay.
    const int side = width + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    // Centred on the middle of the pixel: one set on its corner comes out a
    // square one pixel short of the width.
    painter.drawPoint(QPointF(side / 2 + 0.5, side / 2 + 0.5));
    painter.end();

    const QPoint corner = centre - QPoint(side / 2, side / 2);
    dot_ = Dot{image, corner};
    repaint(QRegion(QBitmap::fromImage(image.createAlphaMask())).translated(corner));
    dot_.reset();
}

void DotSurface::paintEvent(QPaintEvent*) {
    if (!dot_)
        return;
    QPainter painter(this);
    painter.drawImage(dot_->corner, dot_->image);
}

void DotSurface::showEvent(QShowEvent* event) {
    // The window's handle exists once it is shown.
    window()->windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool DotSurface::eventFilter(QObject* watched, QEvent* event) {
    // A part of the window coming back from under another window is sent to
    // the handle as a paint event, which the toolkit answers from its own copy
    // of the window, dots and all: that part is drawn afresh instead.
    if (event->type() == QEvent::Paint)
        window()->repaint(static_cast<QPaintEvent*>(event)->region());
    return QWidget::eventFilter(watched, event);
}
