#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

// A see-through layer over the whole of a window's client area, above its
// labels. A dot goes straight onto the window and is not kept: whatever
// repaints a part of the window later, a control drawn afresh or the part
// coming back after another window covered it, clears the dots there.
class DotSurface : public QWidget {
    Q_OBJECT
public:
    explicit DotSurface(QWidget* window);

    // A filled dot `width` pixels across, centred on `centre`, shown at once.
    void drawDot(QPoint centre, const QColor& color, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Dot {
        QImage image;
        QPoint corner;
    };
    // The dot being drawn, only while drawDot repaints its place.
    std::optional<Dot> dot_;
};
