/*
 * Shows the window first, because a hidden one cannot be activated.
 */
#include "app/ShowActive.h"

#include <QWidget>

void showActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
