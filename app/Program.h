#pragma once

#include "app/Platform.h"
#include "app/WindowSlot.h"
#include "clock/GameState.h"
#include "options/GameLog.h"

#include <memory>

class Form1;
class Dialog;
class OptionsDialog;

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

    Form1& form1() { return *form1_; }
    // The first reference creates the window, hidden, with its initial contents.
    Dialog& dialog();
    OptionsDialog& options();
    WindowSlot<Dialog>& dialogSlot() { return dialog_; }
    WindowSlot<OptionsDialog>& optionsSlot() { return options_; }

private:
    Platform& platform_;
    GameState state_;
    GameLog log_;
    WindowSlot<Dialog> dialog_;
    WindowSlot<OptionsDialog> options_;
    std::unique_ptr<Form1> form1_;
};
