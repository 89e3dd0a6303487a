// The Help menu: the help and About windows open beside the main window.
#include "clock/Form1.h"

#include "app/Program.h"
#include "app/ShowActive.h"
#include "info/Help.h"
#include "info/frmAbout.h"

void Form1::mnuHelpGeneral_Click() {
    showActive(program_.help());
}

void Form1::mnuHelpAbout_Click() {
    showActive(program_.about());
}
