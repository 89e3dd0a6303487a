#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

// Where a control of a window stands and how its caption looks.
struct ControlLook {
    QRect place{};
    QFont font{};
    QString toolTip{};
};

// Puts a new control in its place, with its font and tool tip.
template <class Control> Control* placeControl(Control* control, const ControlLook& look) {
    control->setGeometry(look.place);
    control->setFont(look.font);
    control->setToolTip(look.toolTip);
    return control;
}

// A control of a window (a button, check box, frame, text box or combo box)
// in its look, as makeLabel makes a label. What only one kind has, a button's
// default role or a text box's validator, its window sets.
template <class Control> Control* makeControl(QWidget* parent, const ControlLook& look) {
    return placeControl(new Control(parent), look);
}

// The same with its caption: a button's or check box's text, a frame's title,
// a text box's initial text.
template <class Control>
Control* makeControl(QWidget* parent, const QString& caption, const ControlLook& look) {
    return placeControl(new Control(caption, parent), look);
}
