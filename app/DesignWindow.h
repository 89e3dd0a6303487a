#pragma once

#include <Qt>

class QWidget;

// Gives a window of the program its common design: the application icon, a
// fixed frame with a close box and no minimise or maximise button, and the
// design font. `kind` is Qt::Window or Qt::Dialog.
void setUpDesignWindow(QWidget* window, Qt::WindowType kind);
