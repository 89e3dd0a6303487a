#include "info/Help.h"

#include "app/Program.h"
#include "info/RandomSource.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

void Help::connectHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Help::Command1_Click);
    programWasActive_ = QGuiApplication::focusWindow() != nullptr;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Help::focusWindowChanged);
}

void Help::Form_Activate() {
    QPalette colored = palette();
    colored.setColor(QPalette::Window, randomColor(program_.random()));
    setPalette(colored);
    repaint();
}

void Help::focusWindowChanged(QWindow* now) {
    // Coming back from another program is no activation: the program had no
    // focused window in between.
    const bool fromProgram = programWasActive_;
    programWasActive_ = now != nullptr;
    if (now && now == windowHandle() && fromProgram)
        Form_Activate();
}

void Help::Command1_Click() {
    close();
}

// Help holds nothing to keep, unlike the dialog and the options window that
// their buttons only hide: OK and the close box destroy it, and its next use
// creates it afresh.
void Help::closeEvent(QCloseEvent* event) {
    event->accept();
    program_.helpSlot().destroy();
}
