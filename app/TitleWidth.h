#pragma once

class QMessageBox;

// Widens the box so that a window manager can show its whole title beside
// the usual title-bar buttons: the toolkit sizes a message box from its text
// alone, and a longer title then comes out cut short in the middle.
void widenForTitle(QMessageBox& box);
