/*
 * Sets a window's icon, flags and font; it belongs before the first show, because setWindowFlags
 * hides a window that is already visible.
 */
#include "app/DesignWindow.h"

#include "app/Twips.h"

#include <QIcon>
#include <QWidget>

void setUpDesignWindow(QWidget* window, Qt::WindowType kind) {
    window->setWindowIcon(QIcon(QStringLiteral(":/pictures/tempovar.ico")));
    window->setWindowFlags(kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFont(designFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
}
