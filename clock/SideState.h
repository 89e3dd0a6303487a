#pragma once

#include "clock/GameState.h"
#include "clock/Side.h"

// The fields of the game record that belong to one side, so that mirrored
// steps are written once. A player is named after the side he sits on: his
// countdown and his move count are that side's.
inline qint32& tenthsOf(GameState& state, Side side) {
    return side == Side::Left ? state.LeftTenths : state.RightTenths;
}

inline qint16& movesOf(GameState& state, Side player) {
    return player == Side::Left ? state.LeftMoves : state.RightMoves;
}

inline const QString& playerNameOf(const GameState& state, Side player) {
    return player == Side::Left ? state.LeftPlayerName : state.RightPlayerName;
}
