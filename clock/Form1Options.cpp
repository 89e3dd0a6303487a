// The main window's road to the options window.
#include "clock/Form1.h"

#include "app/Program.h"
#include "options/OptionsDialog.h"

void Form1::mnuPref_Click() {
    OptionsDialog& options = program_.options();
    options.show();
    options.activateWindow();
    hide();
}
