#pragma once

#include <QWidget>

// A horizontal line that shows each pixel beneath it inverted.
class InvertLine : public QWidget {
    Q_OBJECT
public:
    InvertLine(QWidget* parent, QPoint from, int length, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
};
