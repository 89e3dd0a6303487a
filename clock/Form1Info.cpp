// The Help menu: the help and About windows open beside the main window.
#include "clock/Form1.h"

#include "app/Program.h"
#include "info/Help.h"
#include "info/frmAbout.h"

static void showInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void Form1::mnuHelpGeneral_Click() {
    showInFront(program_.help());
}

void Form1::mnuHelpAbout_Click() {
    showInFront(program_.about());
}
