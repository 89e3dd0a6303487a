// The options window's design: its controls in their places.
#include "options/OptionsDialog.h"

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

namespace {

QCheckBox* makeSwitch(QWidget* parent, const QString& caption, QRect place, const QString& tip) {
    auto* box = new CheckBox(caption, parent);
    box->setGeometry(place);
    box->setFont(designFont(QStringLiteral("Microsoft Sans Serif"), 9.75));
    box->setToolTip(tip);
    return box;
}

} // namespace

OptionsDialog::OptionsDialog(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral("Game Options"));
    setUpDesignWindow(this, Qt::Dialog);
    setFixedSize(twipsToPixels(3180), twipsToPixels(1440));
    // Its own place on the screen; a dialog would otherwise open centred.
    placeWindow(*this, WindowPlace::frameAt(2760, 3750));
    buildControls();
    connectHandlers();
}

void OptionsDialog::buildControls() {
    const QFont frameFont = designFont(QStringLiteral("MS Sans Serif"), 8.25);
    // The frames only draw a border around the controls that lie over them.
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(twipsRect(120, 0, 2175, 1335));
    Frame1->setFont(frameFont);
    FrameGameOpt = new QGroupBox(QStringLiteral("The name of the log file for this game:"), this);
    FrameGameOpt->setGeometry(twipsRect(120, 1440, 3015, 615));
    FrameGameOpt->setFont(frameFont);

    CloseButton = new CommandButton(QStringLiteral("&Close"), this);
    CloseButton->setGeometry(twipsRect(2400, 420, 675, 615));
    CloseButton->setFont(designFont(QStringLiteral("Times New Roman"), 9.75, true));
    // Neither a default nor an auto-default button: a dialog would otherwise
    // draw it as the default while a check box has the focus.
    CloseButton->setAutoDefault(false);
    CheckToMute =
        makeSwitch(this, QStringLiteral("&Sound Disabled"), twipsRect(240, 450, 1935, 435),
                   QStringLiteral("Check the box to disable sound"));
    CheckToLog =
        makeSwitch(this, QStringLiteral("&Logging Enabled"), twipsRect(240, 840, 1995, 375),
                   QStringLiteral("Check the box to enable logging"));
    txtLogFilePath = new QLineEdit(this);
    txtLogFilePath->setGeometry(twipsRect(240, 1680, 2775, 315));
    txtLogFilePath->setFont(frameFont);
    txtLogFilePath->setReadOnly(true);
    QPalette grey = txtLogFilePath->palette();
    grey.setColor(QPalette::Base, bgr(DesignColor::LightGrey));
    txtLogFilePath->setPalette(grey);
    txtLogFilePath->hide();
    CheckToHide = makeSwitch(this, QStringLiteral("&Hide countdown"),
                             twipsRect(240, 120, 1935, 375), QString());

    setTabOrder(CloseButton, CheckToMute);
    setTabOrder(CheckToMute, CheckToLog);
    setTabOrder(CheckToLog, txtLogFilePath);
    setTabOrder(txtLogFilePath, CheckToHide);
    CloseButton->setFocus();
}
