// The pause: both countdowns stop and only the push that continues the
// interrupted one stays possible.
#include "clock/Form1.h"

#include "app/Program.h"
#include "options/SoundModule.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

void Form1::mnuGamePause_Click() {
    CommPause_Click();
}

void Form1::CommPause_Click() {
    GameState& state = program_.state();
    // Both clocks before any work. The wall clock comes after the monotonic
    // one, so that the pause's stamp is never earlier than the moment the
    // countdown stops, and no pause takes off more than the time stood still.
    const qint64 nowMs = program_.platform().monotonic.elapsedMs();
    const QDateTime now = program_.platform().wallClock.now();
    const Side running = Timer1->isActive() ? Side::Left : Side::Right;
    // Time that ran out before the pause is not saved by it.
    if (flagFallDue(running, nowMs))
        return;

    // The current move's earlier pauses are kept: every pause comes off its time.
    state.GameStarted = False16;
    state.FirstMovePending = False16;

    const Side other = opposite(running);
    side(running).startButton->setEnabled(true);
    side(other).startButton->setEnabled(false);
    side(running).startButton->setFocus();
    side(running).startItem->setEnabled(true);
    side(other).startItem->setEnabled(false);

    PauseStart = now;
    if (loggingOn()) {
        PauseMoveNo = std::max(state.LeftMoves, state.RightMoves);
        program_.log().WriteLogLine(PauseStart, PauseMoveNo, QStringLiteral(" Game paused "), 0, 0,
                                    True16);
    }

    stopCountdown(Side::Left, nowMs);
    stopCountdown(Side::Right, nowMs);
    CommPause->setEnabled(false);
    mnuGamePause->setEnabled(false);
    state.GamePaused = True16;

    if (soundOn())
        PlayWavResource(program_, QStringLiteral("ZEITNOT"));
}
