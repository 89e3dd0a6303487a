#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>

// How a label looks.
struct LabelLook {
    QRect place{};
    QFont font{};
    QColor foreColor{};
    QColor backColor = Qt::white; // shows only while opaque
    bool opaque = false;
    bool border = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = true;
    QString toolTip{};
};

// A caption drawn on its window's surface: transparent (the window shows
// through) or opaque in its back colour, with an optional single-line border.
// It always starts at the top and wraps at word boundaries within its width
// (unless word wrap is turned off); only the horizontal alignment is taken
// from alignment().
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = QString());

    void setLook(const LabelLook& look);

    QColor foreColor() const { return foreColor_; }
    QColor backColor() const { return backColor_; }
    bool isOpaque() const { return opaque_; }

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);
    void setOpaque(bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor foreColor_{Qt::black};
    QColor backColor_{Qt::white};
    bool opaque_ = false;
    bool border_ = false;
};

// A label of a window, with its caption and its look.
Label* makeLabel(QWidget* parent, const QString& caption, const LabelLook& look);
