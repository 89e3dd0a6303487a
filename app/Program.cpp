/*
 * Gives each window slot a factory that captures this Program, and opens the main window. The
 * slots create their windows on demand, but form1_ is set only in start(), so form1() must not be
 * used earlier.
 */
#include "app/Program.h"

#include "app/WindowPlace.h"
#include "clock/Form1.h"
#include "info/Help.h"
#include "info/frmAbout.h"
#include "options/OptionsDialog.h"
#include "setup/Dialog.h"

#include <QPushButton>

Program::Program(Platform& platform)
    : platform_(platform), log_(platform.wallClock, platform.logDirectory),
      dialog_([this] { return new Dialog(*this); }),
      options_([this] { return new OptionsDialog(*this); }),
      help_([this] { return new Help(*this); }), about_([this] { return new frmAbout(*this); }) {}

// Defined here, where the window classes are complete, because destroying the members deletes the
// windows.
Program::~Program() = default;

Dialog& Program::dialog() {
    return dialog_.get();
}

OptionsDialog& Program::options() {
    return options_.get();
}

Help& Program::help() {
    return help_.get();
}

frmAbout& Program::about() {
    return about_.get();
}

void Program::start() {
    form1_ = std::make_unique<Form1>(*this);
    form1_->Initialize();
    form1_->adjustSize();
    // Centring uses the window's current size, so adjustSize has to come first.
    placeWindow(*form1_, WindowPlace::centred());
    form1_->show();
    form1_->CommSet->setFocus();
}
