#pragma once

#include "app/Platform.h"
#include "app/WindowSlot.h"
#include "clock/GameState.h"
#include "info/RandomSource.h"
#include "options/GameLog.h"

#include <memory>

class Form1;
class Dialog;
class OptionsDialog;
class Help;
class frmAbout;

// One run of the clock: its platform, its game state, its log and its windows.
// Windows reach each other through it, as they need each other's controls.
class Program {
public:
    explicit Program(Platform& platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window, runs its start-up and shows it.
    void start();

    Platform& platform() { return platform_; }
    GameState& state() { return state_; }
    GameLog& log() { return log_; }
    // The one pseudo-random sequence of the run.
    RandomSource& random() { return random_; }

    Form1& form1() { return *form1_; }
    // The first reference creates the window, hidden, with its initial contents.
    Dialog& dialog();
    OptionsDialog& options();
    WindowSlot<Dialog>& dialogSlot() { return dialog_; }
    WindowSlot<OptionsDialog>& optionsSlot() { return options_; }
    // The first reference creates the window, hidden; OK or its close box destroys it.
    Help& help();
    frmAbout& about();
    WindowSlot<Help>& helpSlot() { return help_; }
    WindowSlot<frmAbout>& aboutSlot() { return about_; }

private:
    Platform& platform_;
    GameState state_;
    GameLog log_;
    RandomSource random_;
    WindowSlot<Dialog> dialog_;
    WindowSlot<OptionsDialog> options_;
    WindowSlot<Help> help_;
    WindowSlot<frmAbout> about_;
    std::unique_ptr<Form1> form1_;
};
