/*
 * Starts a new game, ends the program and ties each button, menu item and timer to its handler.
 * The constructor calls connectHandlers after it has built the controls and timers, since the
 * connections go through their pointers. Start-up and reset share NewGameSetup and differ in the
 * flag they pass: True16 from Initialize, False16 from a reset. The File menu's exit and the
 * closing of the window both come down to programEnd.endNow().
 */
#include "clock/Form1.h"

#include "app/Program.h"
#include "clock/NewGameSetup.h"
#include "options/OptionsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

void Form1::Initialize() {
    program_.state().RightPlayerName = QStringLiteral("Right");
    program_.state().LeftPlayerName = QStringLiteral("Left");
    NewGameSetup(program_, True16);
}

// Must run only once: Qt keeps a repeated connection as a second one, and a single click would
// then run its handler twice.
void Form1::connectHandlers() {
    connect(CommReset, &QPushButton::clicked, this, &Form1::CommReset_Click);
    connect(CommSet, &QPushButton::clicked, this, &Form1::CommSet_Click);
    connect(mnuFileSet, &QAction::triggered, this, &Form1::mnuFileSet_Click);
    connect(mnuFileReset, &QAction::triggered, this, &Form1::mnuFileReset_Click);
    connect(mnuPref, &QAction::triggered, this, &Form1::mnuPref_Click);
    connect(mnuFileExit, &QAction::triggered, this, &Form1::mnuFileExit_Click);
    connect(mnuHelpGeneral, &QAction::triggered, this, &Form1::mnuHelpGeneral_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &Form1::mnuHelpAbout_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(mnuGameLeft, &QAction::triggered, this, &Form1::mnuGameLeft_Click);
    connect(mnuGameRight, &QAction::triggered, this, &Form1::mnuGameRight_Click);
    connect(CommPause, &QPushButton::clicked, this, &Form1::CommPause_Click);
    connect(mnuGamePause, &QAction::triggered, this, &Form1::mnuGamePause_Click);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
}

// The switches are read at the moment each is needed.
bool Form1::loggingOn() {
    return program_.options().CheckToLog->isChecked();
}

// The box mutes, so its state is turned round: checked gives false.
bool Form1::soundOn() {
    return !program_.options().CheckToMute->isChecked();
}

void Form1::CommReset_Click() {
    NewGameSetup(program_, False16);
    // The line times no move, so its move number, minutes and seconds are all 0.
    if (loggingOn())
        program_.log().WriteLogLine(program_.platform().wallClock.now(), 0,
                                    QStringLiteral(" Game reset  "), 0, 0, True16);
}

void Form1::mnuFileReset_Click() {
    CommReset_Click();
}

void Form1::mnuFileExit_Click() {
    program_.platform().programEnd.endNow();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    program_.platform().programEnd.endNow();
}
