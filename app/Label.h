#pragma once

#include <QColor>
#include <QLabel>

// A caption drawn on its window's surface: transparent (the window shows
// through) or opaque in its back colour, with an optional single-line border.
// Like a form label it always starts at the top and wraps at word boundaries
// within its width (unless word wrap is turned off); only the horizontal
// alignment is taken from alignment().
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = QString());

    QColor foreColor() const { return foreColor_; }
    QColor backColor() const { return backColor_; }
    bool isOpaque() const { return opaque_; }

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);
    void setOpaque(bool opaque);
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor foreColor_{Qt::black};
    QColor backColor_{Qt::white};
    bool opaque_ = false;
    bool border_ = false;
};
