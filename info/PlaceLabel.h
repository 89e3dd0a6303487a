#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class Label;

// Gives a label of a window's design its place, font and colours: opaque in
// its back colour, its caption wrapped at word boundaries.
void placeLabel(Label& label, QRect place, const QFont& font, const QColor& foreColor,
                const QColor& backColor, Qt::Alignment align = Qt::AlignLeft);
