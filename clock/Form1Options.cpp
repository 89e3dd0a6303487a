// The main window's road to the options window.
#include "clock/Form1.h"

#include "app/Program.h"
#include "app/ShowActive.h"
#include "options/OptionsDialog.h"

void Form1::mnuPref_Click() {
    showActive(program_.options());
    hide();
}
