/*
 * Paints a caption by hand from the stored colours and border and from QLabel's text, font,
 * alignment and wrap. The colour and opacity setters only store a value and ask for a repaint;
 * paintEvent reads them and never calls QLabel's own painting.
 */
#include "app/Label.h"

#include <QPainter>

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::setLook(const LabelLook& look) {
    setGeometry(look.place);
    setFont(look.font);
    foreColor_ = look.foreColor;
    backColor_ = look.backColor;
    opaque_ = look.opaque;
    border_ = look.border;
    setAlignment(look.alignment | Qt::AlignTop);
    setWordWrap(look.wordWrap);
    setToolTip(look.toolTip);
    update();
}

Label* makeLabel(QWidget* parent, const QString& caption, const LabelLook& look) {
    auto* label = new Label(parent, caption);
    label->setLook(look);
    return label;
}

void Label::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void Label::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void Label::setOpaque(bool opaque) {
    opaque_ = opaque;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    if (opaque_)
        painter.fillRect(box, backColor_);
    QRect inner = box;
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a 100 by 20
        // label passes 99 by 19 to keep its right and bottom edges visible.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        inner = box.adjusted(2, 1, -2, -1);
    }
    painter.setPen(foreColor_);
    painter.setFont(font());
    const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
    const int flags = int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | wrap;
    painter.drawText(inner, flags, text());
}
