// Opening the time and names dialog from the main window.
#include "clock/Form1.h"

#include "app/Program.h"
#include "app/ShowActive.h"
#include "setup/Dialog.h"

#include <QPushButton>

void Form1::CommSet_Click() {
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    mnuFileSet_Click();
}

// A running countdown goes on behind the dialog.
void Form1::mnuFileSet_Click() {
    showActive(program_.dialog());
    hide();
}
