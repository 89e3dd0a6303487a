#include "app/TitleWidth.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

void widenForTitle(QMessageBox& box) {
    // The window manager's title font and buttons are unknown here, so the
    // room is a generous guess. Title bars draw the desktop's font, often in
    // bold, rarely larger; a title bar is about two lines of that font high
    // and its buttons about as wide as it is high. Room is kept for four of
    // them (the window's icon, minimise, maximise, close) and for one line
    // of margin at either end.
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int line = metrics.height();
    const int needed = metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * line + 2 * line;

    // The box keeps sizing itself from its layout; a row as wide as the title
    // needs, spanning the whole grid, makes the layout that wide.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) // a toolkit that lays its boxes out otherwise gets no room, but no crash
        return;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0,
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
