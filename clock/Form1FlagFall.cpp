// Low time and the flag fall.
#include "clock/Form1.h"

#include "app/DesignColors.h"
#include "app/Label.h"
#include "app/Program.h"
#include "app/TitleWidth.h"
#include "clock/SideState.h"
#include "options/SoundModule.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace {

// The move number of the game's last line stays within 16 bits.
qint16 nextMoveNo(qint16 moves) {
    return qint16(std::min<qint32>(qint32(moves) + 1, 32767));
}

} // namespace

void Form1::ZeitnotWarning(Label* oHours, Label* oMinutes, Label* oSeconds, Label* oColon1,
                           Label* oColon2) {
    if (soundOn())
        PlayWavResource(program_, QStringLiteral("ZEITNOT"));
    for (Label* digits : {oMinutes, oSeconds}) {
        digits->setForeColor(bgr(DesignColor::Red));
        digits->setBackColor(bgr(DesignColor::Yellow));
    }
    oHours->setVisible(false);
    oColon1->setVisible(false);
    oColon2->setForeColor(bgr(DesignColor::Red));
}

void Form1::GameOver(Label* oOverlay, const QString& sWinner) {
    GameState& state = program_.state();
    oOverlay->setOpaque(true);
    oOverlay->setBackColor(bgr(DesignColor::Black));
    oOverlay->setText(QStringLiteral("Over"));
    if (soundOn())
        PlayWavResource(program_, QStringLiteral("WINS"));

    // A disabled button would hand its focus on to Reset or Set, which the
    // next Space of a player still pushing would press: the window keeps it.
    if (focusWidget() == Command1 || focusWidget() == Command2)
        centralWidget()->setFocus();
    const qint64 nowMs = program_.platform().monotonic.elapsedMs();
    stopCountdown(Side::Left, nowMs);
    stopCountdown(Side::Right, nowMs);
    CommPause->setEnabled(false);
    mnuGamePause->setEnabled(false);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    // The fallen side's Game-menu item stays enabled, and Set (until the
    // first move is over) enables both buttons: players may play on, and a
    // push after the flag fall counts as a move under the "Over" panel.

    // The last move ends at the flag fall, and its line is written before the
    // box opens, so that it is neither lengthened by the box nor lost with it.
    if (loggingOn()) {
        const QDateTime now = program_.platform().wallClock.now();
        // The move timed is chosen by the counts, not by the side that fell:
        // the left player's unless he has moved more often. The log has always
        // read so, and the line names the player whose move it times.
        const Side timed = state.LeftMoves > state.RightMoves ? Side::Right : Side::Left;
        const QString result =
            timed == Side::Right
                ? QStringLiteral(" Game over. ") + sWinner + QStringLiteral(" wins.")
                : QStringLiteral(" Game over. Player ") + sWinner + QStringLiteral(" won.");
        moveDuration(timed, now);
        const MoveTime& move = lastMove_[size_t(timed)];
        program_.log().WriteLogLine(now, nextMoveNo(movesOf(state, opposite(timed))),
                                    result + QStringLiteral("\rFor the last ") +
                                        playerNameOf(state, timed) + QStringLiteral(" move "),
                                    move.minutes, move.seconds, False16);
    }

    QMessageBox box(QMessageBox::Information, QStringLiteral("Tempovar - Congratulation!"),
                    QStringLiteral("The game is over\n") + sWinner + QStringLiteral(" wins "),
                    QMessageBox::Ok, this);
    widenForTitle(box);
    box.exec();
}
