#pragma once

class QWidget;

// Shows a window in front of the program's others and gives it the keyboard,
// so that keys reach the window the user has just asked for, whatever the
// window system would otherwise keep active.
void showActive(QWidget& window);
