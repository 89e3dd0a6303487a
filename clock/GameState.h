#pragma once

#include <QString>
#include <QtGlobal>

// Flags are 16-bit: -1 for true, 0 for false; any non-zero value reads as true.
constexpr qint16 True16 = -1;
constexpr qint16 False16 = 0;

// The one record of the game, owned by the game clock.
struct GameState {
    qint32 LeftTenths = 0;
    qint32 RightTenths = 0;
    qint16 ZeitnotLimit = 0;
    qint16 LeftMoves = 0;
    qint16 RightMoves = 0;
    qint16 GamePaused = False16;
    qint16 FirstMovePending = False16;
    qint16 GameStarted = False16;
    QString RightPlayerName;
    QString LeftPlayerName;
};
