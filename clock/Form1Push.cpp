// The pushes: each one ends a move (or starts or resumes the game) and hands
// the clock to the opponent.
#include "clock/Form1.h"

#include "app/Label.h"
#include "app/Program.h"
#include "clock/SideState.h"
#include "options/SoundModule.h"

#include <QAction>
#include <QPushButton>
#include <limits>

namespace {

// The cue of a push is named after the side whose countdown it starts.
QString pushCueName(Side started) {
    return started == Side::Left ? QStringLiteral("LEFT") : QStringLiteral("RIGHT");
}

} // namespace

void Form1::Command1_Click() {
    push(Side::Right);
}

void Form1::Command2_Click() {
    push(Side::Left);
}

void Form1::mnuGameLeft_Click() {
    Command1_Click();
}

void Form1::mnuGameRight_Click() {
    Command2_Click();
}

void Form1::BeginPush() {
    GameState& state = program_.state();
    if (state.FirstMovePending) {
        // The first move has ended: the settings stay locked for this game.
        mnuPref->setEnabled(false);
        CommSet->setEnabled(false);
        pushTime_[size_t(Side::Right)] = StartTime;
        state.FirstMovePending = False16;
    }
    if (!CommPause->isEnabled()) {
        CommPause->setEnabled(true);
        mnuGamePause->setEnabled(true);
    }
}

void Form1::push(Side pusher) {
    GameState& state = program_.state();
    const Side started = opposite(pusher);
    qint16& moves = movesOf(state, pusher);
    // The push's moment on both clocks, read before any work: the countdowns
    // change hands then, however long the log write below takes. The wall
    // clock comes first, so that its stamp is never later than the moment the
    // opponent's countdown starts from, and a flag fall never logs less than
    // the time that ran out.
    const QDateTime now = program_.platform().wallClock.now();
    const qint64 nowMs = program_.platform().monotonic.elapsedMs();

    // Time that ran out before the push is not saved by it.
    if (flagFallDue(pusher, nowMs))
        return;

    BeginPush();
    if (state.GameStarted) {
        // A count at its 16-bit limit stays there; the push goes on.
        if (moves < std::numeric_limits<qint16>::max())
            ++moves;
        if (loggingOn()) {
            moveDuration(pusher, now);
            const MoveTime& move = lastMove_[size_t(pusher)];
            program_.log().WriteLogLine(now, moves,
                                        QStringLiteral(" ") + playerNameOf(state, pusher) +
                                            QStringLiteral(" moves "),
                                        move.minutes, move.seconds, False16);
            pushTime_[size_t(pusher)] = now;
        }
    } else if (state.GamePaused) {
        PauseDuration(state.GamePaused, now);
        if (loggingOn())
            program_.log().WriteLogLine(now, moves, QStringLiteral(" Game resumed "), 0, 0, True16);
        state.GamePaused = False16;
    } else {
        StartTime = now;
        pushTime_[size_t(pusher)] = StartTime;
        // Pauses of an earlier game belong to no move of this one.
        pausedSecs_ = 0;
        state.FirstMovePending = True16;
        if (loggingOn())
            program_.log().WriteLogLine(now, 0, QStringLiteral(" Game started "), 0, 0, True16);
        state.GamePaused = False16;
    }

    side(pusher).moves->setText(QString::number(moves));
    startCountdown(started, nowMs);
    stopCountdown(pusher, nowMs);
    // The pusher's button starts the opponent's countdown; the opponent's own
    // button starts the pusher's.
    side(started).startButton->setEnabled(false);
    side(pusher).startButton->setEnabled(true);
    side(started).startItem->setEnabled(false);
    side(pusher).startItem->setEnabled(true);
    side(pusher).startButton->setFocus();
    state.GameStarted = True16;

    if (soundOn() && tenthsOf(state, pusher) > qint32(state.ZeitnotLimit))
        PlayWavResource(program_, pushCueName(started));
}
