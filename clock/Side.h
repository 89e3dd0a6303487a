#pragma once

#include "clock/Countdown.h"

#include <QColor>

class Label;
class QAction;
class QPushButton;
class QTimer;

// Left or right, after the halves of the main window.
enum class Side { Left = 0, Right = 1 };

constexpr Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

// The labels that show one side's time.
struct ClockFace {
    Label* hours = nullptr;
    Label* colon1 = nullptr; // between hours and minutes
    Label* minutes = nullptr;
    Label* colon2 = nullptr; // between minutes and seconds
    Label* seconds = nullptr;
    Label* tenths = nullptr;
    Label* overlay = nullptr; // "Over" at this side's flag fall
    QColor digitColor;        // normal text colour of minutes, seconds and colon2
};

// Everything the main window holds for one side, so that mirrored behaviour
// is written once.
struct SideControls {
    QTimer* timer = nullptr; // drives this side's countdown
    Countdown countdown;     // this side's running time
    ClockFace face;
    Label* moves = nullptr;
    QPushButton* startButton = nullptr; // the push button that starts this side's countdown
    QAction* startItem = nullptr;       // its Game-menu twin
};
