// The options window's handlers.
#include "options/OptionsDialog.h"

#include "app/Program.h"
#include "app/ShowActive.h"
#include "app/Twips.h"
#include "clock/Form1.h"
#include "clock/GameState.h"
#include "clock/NewGameSetup.h"
#include "options/GameLog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

void OptionsDialog::connectHandlers() {
    // clicked comes from the user only (mouse, Space, Alt+L), never from setChecked.
    connect(CheckToLog, &QCheckBox::clicked, this, &OptionsDialog::CheckToLog_Click);
    connect(CloseButton, &QPushButton::clicked, this, &OptionsDialog::CloseButton_Click);
}

void OptionsDialog::CheckToLog_Click() {
    // Only shows the name: the file is written by the next entry or header.
    if (CheckToLog->isChecked()) {
        FrameGameOpt->show();
        txtLogFilePath->show();
        OptLogFileName = logFileName(program_.platform().wallClock.now().date());
        txtLogFilePath->setText(OptLogFileName);
        setOuterHeight(2490);
    } else {
        txtLogFilePath->hide();
        FrameGameOpt->hide();
        setOuterHeight(1815);
    }
}

void OptionsDialog::CloseButton_Click() {
    showActive(program_.form1());
    hide();
    NewGameSetup(program_, True16);
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    // Otherwise the main window would stay hidden with no way back to it.
    event->accept();
    CloseButton_Click();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    // Esc does nothing here, and Enter presses only the focused button. Close,
    // being no auto-default button, leaves Enter to the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == CloseButton)
        CloseButton->click();
    if (event->matches(QKeySequence::Cancel) || enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OptionsDialog::setOuterHeight(int twips) {
    // The outer height counts the title bar and borders the platform draws;
    // where there are none yet (never shown, no window manager) it is the
    // client height. A tall title bar never cuts off a shown control.
    const int frame = std::max(0, frameGeometry().height() - height());
    const int controlsBottom = childrenRect().bottom() + 1;
    setFixedHeight(std::max(twipsToPixels(twips) - frame, controlsBottom));
}
