// Move and pause durations for the game log, from full wall-clock readings
// taken in the whole seconds that the log's stamps show, so that every time
// agrees with the stamps of the lines around it.
#include "clock/Form1.h"

void Form1::moveDuration(Side player, const QDateTime& moveEnd) {
    // The opponent's last push started this player's move.
    lastMove_[size_t(player)] =
        moveTimeBetween(pushTime_[size_t(opposite(player))], moveEnd, pausedSecs_);
    pausedSecs_ = 0;
}

void Form1::PauseDuration(qint16 bPauseFlag, const QDateTime& pauseEnd) {
    if (bPauseFlag != 0)
        pausedSecs_ += stampSecondsBetween(PauseStart, pauseEnd);
}
