// The two countdowns: each timer event reads the side's time off the
// monotonic clock and redraws its face, so late or missed events cost nothing.
#include "clock/Form1.h"

#include "app/Label.h"
#include "app/Program.h"
#include "clock/SideState.h"
#include "setup/Dialog.h"

#include <QLineEdit>
#include <QTimer>

namespace {

void showDigits(const ClockFace& face, qint32 tenths) {
    const FaceDigits digits = faceDigitsOf(tenths);
    face.hours->setText(QString::number(digits.hours));
    face.minutes->setText(QString::number(digits.minutes));
    face.seconds->setText(QString::number(digits.seconds));
    face.tenths->setText(QString::number(digits.tenths));
}

// The name box of the player who wins when this side's time runs out.
QLineEdit* winnerNameBox(Dialog& dialog, Side fallen) {
    return fallen == Side::Left ? dialog.TxtBxRightPlNam : dialog.TxtBxLeftPlNam;
}

} // namespace

void Form1::Timer1_Timer() {
    countdownTick(Side::Left);
}

void Form1::Timer2_Timer() {
    countdownTick(Side::Right);
}

void Form1::startCountdown(Side s, qint64 nowMs) {
    SideControls& controls = side(s);
    controls.countdown.start(nowMs);
    // The first event comes when the running time reaches its next tenth,
    // however long the push took since it read the clock.
    if (!controls.timer->isActive())
        controls.timer->start(
            controls.countdown.msToNextTenth(program_.platform().monotonic.elapsedMs()));
}

void Form1::stopCountdown(Side s, qint64 nowMs) {
    SideControls& controls = side(s);
    controls.timer->stop();
    if (!controls.countdown.isRunning())
        return;
    controls.countdown.stop(nowMs);
    // The face would otherwise keep its last event's digits, up to a tenth
    // (or, after a busy spell, far) more than is left.
    qint32& tenths = tenthsOf(program_.state(), s);
    tenths = controls.countdown.remainingTenths(nowMs);
    showDigits(controls.face, tenths);
}

bool Form1::flagFallDue(Side s, qint64 nowMs) {
    const Countdown& countdown = side(s).countdown;
    if (!countdown.isRunning() || countdown.remainingTenths(nowMs) > 0)
        return false;
    countdownTick(s);
    return true;
}

void Form1::countdownTick(Side s) {
    SideControls& controls = side(s);
    GameState& state = program_.state();
    const qint64 nowMs = program_.platform().monotonic.elapsedMs();

    qint32& tenths = tenthsOf(state, s);
    const qint32 before = tenths;
    tenths = controls.countdown.remainingTenths(nowMs);

    const ClockFace& face = controls.face;
    showDigits(face, tenths);
    if (warningDue(before, tenths, state.ZeitnotLimit))
        ZeitnotWarning(face.hours, face.minutes, face.seconds, face.colon1, face.colon2);
    if (tenths == 0) {
        GameOver(face.overlay, winnerNameBox(program_.dialog(), s)->text());
        return;
    }
    // Read the clock again: whatever the steps above took is no reason to be late.
    if (controls.timer->isActive())
        controls.timer->start(
            controls.countdown.msToNextTenth(program_.platform().monotonic.elapsedMs()));
}
