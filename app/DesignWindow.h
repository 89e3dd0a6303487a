#pragma once

#include <Qt>

class QWidget;

// Gives a window what every window of the program has: the application icon,
// a fixed frame with a close box and no minimise or maximise button, and the
// controls' common font. `kind` is Qt::Window or Qt::Dialog.
void setUpDesignWindow(QWidget* window, Qt::WindowType kind);
