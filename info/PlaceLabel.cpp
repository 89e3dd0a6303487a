/*
 * Applies one set of design values to a label, pinning its text to the top whatever horizontal
 * alignment is passed.
 */
#include "info/PlaceLabel.h"

#include "app/Label.h"

void placeLabel(Label& label, QRect place, const QFont& font, const QColor& foreColor,
                const QColor& backColor, Qt::Alignment align) {
    label.setGeometry(place);
    label.setFont(font);
    label.setAlignment(align | Qt::AlignTop);
    label.setForeColor(foreColor);
    label.setBackColor(backColor);
    label.setOpaque(true);
}
