// The options window's layout: its controls in their places.
#include "options/OptionsDialog.h"

#include "app/Control.h"
#include "app/DesignColors.h"
#include "app/DesignWindow.h"
#include "app/InstantButton.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowPlace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

OptionsDialog::OptionsDialog(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral("Game Options"));
    setUpDesignWindow(this, Qt::Dialog);
    setFixedSize(twipsSize(3180, 1440));
    // Its own place on the screen; a dialog would otherwise open centred.
    placeWindow(*this, WindowPlace::frameAt(2760, 3750));
    buildControls();
    connectHandlers();
}

void OptionsDialog::buildControls() {
    const QFont frameFont = designFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont switchFont = designFont(QStringLiteral("Microsoft Sans Serif"), 9.75);
    // The frames only draw a border around the controls that lie over them.
    Frame1 =
        makeControl<QGroupBox>(this, {.place = twipsRect(120, 0, 2175, 1335), .font = frameFont});
    FrameGameOpt =
        makeControl<QGroupBox>(this, QStringLiteral("The name of the log file for this game:"),
                               {.place = twipsRect(120, 1440, 3015, 615), .font = frameFont});

    CloseButton = makeControl<CommandButton>(
        this, QStringLiteral("&Close"),
        {.place = twipsRect(2400, 420, 675, 615),
         .font = designFont(QStringLiteral("Times New Roman"), 9.75, true)});
    // Neither a default nor an auto-default button: a dialog would otherwise
    // draw it as the default while a check box has the focus.
    CloseButton->setAutoDefault(false);
    CheckToMute =
        makeControl<CheckBox>(this, QStringLiteral("&Sound Disabled"),
                              {.place = twipsRect(240, 450, 1935, 435),
                               .font = switchFont,
                               .toolTip = QStringLiteral("Check the box to disable sound")});
    CheckToLog =
        makeControl<CheckBox>(this, QStringLiteral("&Logging Enabled"),
                              {.place = twipsRect(240, 840, 1995, 375),
                               .font = switchFont,
                               .toolTip = QStringLiteral("Check the box to enable logging")});
    txtLogFilePath =
        makeControl<QLineEdit>(this, {.place = twipsRect(240, 1680, 2775, 315), .font = frameFont});
    txtLogFilePath->setReadOnly(true);
    QPalette grey = txtLogFilePath->palette();
    grey.setColor(QPalette::Base, bgr(DesignColor::LightGrey));
    txtLogFilePath->setPalette(grey);
    txtLogFilePath->hide();
    CheckToHide =
        makeControl<CheckBox>(this, QStringLiteral("&Hide countdown"),
                              {.place = twipsRect(240, 120, 1935, 375), .font = switchFont});

    setTabOrder(CloseButton, CheckToMute);
    setTabOrder(CheckToMute, CheckToLog);
    setTabOrder(CheckToLog, txtLogFilePath);
    setTabOrder(txtLogFilePath, CheckToHide);
    CloseButton->setFocus();
}
