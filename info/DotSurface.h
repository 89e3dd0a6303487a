#pragma once

#include <QImage>
#include <QWidget>

// A see-through layer over the whole of a window's client area, above its
// labels, that keeps the dots drawn on it until the part under them is drawn
// afresh.
class DotSurface : public QWidget {
    Q_OBJECT
public:
    explicit DotSurface(QWidget* window);

    // A filled dot `width` pixels across, centred on `centre`.
    void drawDot(QPoint centre, const QColor& color, int width);
    // Forgets the dots inside `area`, as if it had been drawn afresh.
    void clearDots(const QRect& area);
    const QImage& image() const { return dots_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage dots_;
};
