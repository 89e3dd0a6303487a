#include "clock/NewGameSetup.h"

#include "app/DesignColors.h"
#include "app/Label.h"
#include "app/Program.h"
#include "clock/FieldValue.h"
#include "clock/Form1.h"
#include "options/OptionsDialog.h"
#include "setup/Dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// A field that holds no 16-bit number counts as 0.
qint16 timeFieldValue(const QString& text) {
    return fieldValue(text).value_or(0);
}

struct TimeSetting {
    qint16 hours;
    qint16 minutes;
};

// The longest setting the dialog admits; a face, with its one digit of
// hours, can show little more.
constexpr qint32 LongestTenths = 600 * (60 * 9 + 59);

qint32 wholeTenths(const TimeSetting& time) {
    return 600 * (60 * qint32(time.hours) + qint32(time.minutes));
}

// A time below zero counts as none, so that its flag falls at once; a time
// beyond what a face can show counts as the longest it can.
qint32 settingTenths(const TimeSetting& time) {
    return std::clamp(wholeTenths(time), 0, LongestTenths);
}

// The setting as its face shows it: as set, unless it was not counted as set
// or its labels cannot show it (a minus sign, too many digits); then the time
// counted.
TimeSetting shownSetting(const TimeSetting& time) {
    const qint32 counted = settingTenths(time);
    if (counted != wholeTenths(time) || time.hours < 0 || time.hours > 9 || time.minutes < 0 ||
        time.minutes > 99)
        return {qint16(counted / 36000), qint16(counted / 600 % 60)};
    return time;
}

void showInitialFace(const ClockFace& face, const TimeSetting& time) {
    face.colon1->setVisible(true);
    face.hours->setVisible(true);
    face.hours->setText(QString::number(time.hours));
    face.minutes->setText(QString::number(time.minutes));
    face.seconds->setText(QStringLiteral("00"));
    for (Label* digits : {face.minutes, face.seconds}) {
        digits->setForeColor(face.digitColor);
        digits->setBackColor(bgr(DesignColor::LightGrey));
    }
    face.colon2->setForeColor(face.digitColor);
}

} // namespace

void NewGameSetup(Program& program, qint16 bWriteHeader) {
    GameState& state = program.state();
    Form1& form = program.form1();

    form.Command1->setEnabled(true);
    form.Command2->setEnabled(true);
    form.CommPause->setEnabled(false);
    form.mnuGamePause->setEnabled(false);

    state.GameStarted = False16;
    state.FirstMovePending = False16;
    state.GamePaused = False16;

    // The first read of a field creates the dialog, hidden, with its Load run.
    TimeSetting left{timeFieldValue(program.dialog().Combo1->currentText()),
                     timeFieldValue(program.dialog().Text2->text())};
    TimeSetting right{timeFieldValue(program.dialog().Combo2->currentText()),
                      timeFieldValue(program.dialog().Text4->text())};
    // A side set to no time at all gets the default game of five minutes.
    for (TimeSetting* time : {&left, &right})
        if (time->hours == 0 && time->minutes == 0)
            time->minutes = 5;

    state.LeftTenths = settingTenths(left);
    state.RightTenths = settingTenths(right);
    state.ZeitnotLimit = (state.LeftTenths < 6000 || state.RightTenths < 6000) ? 600 : 1800;

    showInitialFace(form.side(Side::Left).face, shownSetting(left));
    form.lblDecSecLeft->setText(QStringLiteral("0"));
    form.lblDecSecRight->setText(QStringLiteral("0"));
    showInitialFace(form.side(Side::Right).face, shownSetting(right));

    form.mnuGameLeft->setEnabled(true);
    form.mnuGameRight->setEnabled(true);
    form.mnuPref->setEnabled(true);
    form.CommSet->setEnabled(true);

    state.LeftMoves = 0;
    state.RightMoves = 0;
    form.MovesLeft->setText(QStringLiteral("0"));
    form.MovesRight->setText(QStringLiteral("0"));

    form.Timer1->stop();
    form.Timer2->stop();
    form.side(Side::Left).countdown.reset(state.LeftTenths);
    form.side(Side::Right).countdown.reset(state.RightTenths);

    for (Label* overlay : {form.Label3, form.Label4}) {
        overlay->setOpaque(false);
        overlay->setText(QString());
    }

    // The first read of a switch creates the options window, hidden. Only
    // exactly -1 asks for a header: the callers pass -1 (start-up, OK, Close)
    // or 0 (Reset), and any other value means none.
    if (program.options().CheckToLog->isChecked() && bWriteHeader == True16)
        program.log().WriteLogHeader();

    const bool hideTenths = program.options().CheckToHide->isChecked();
    for (Label* label :
         {form.lblCountdown1, form.lblCountdown2, form.lblDecSecLeft, form.lblDecSecRight})
        label->setVisible(!hideTenths);
}
