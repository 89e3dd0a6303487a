/*
 * Clicks on an unambiguous shortcut event; ambiguous shortcuts and other events go to QPushButton.
 */
#include "app/CommandButton.h"

#include <QShortcutEvent>

bool CommandButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}
