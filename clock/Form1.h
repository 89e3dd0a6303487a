#pragma once

#include "clock/MoveTime.h"
#include "clock/Side.h"
#include "clock/TileBackground.h"

#include <QMainWindow>
#include <array>

class Program;
class Label;
class QAction;
class QMenu;
class QPushButton;
class QTimer;

// The main window: two clock faces, the push buttons and the game's menus.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Program& program);

    // Start-up: the first code of the run, before the window is shown.
    void Initialize();

    SideControls& side(Side s) { return sides_[size_t(s)]; }

    // Handlers, named after their control and event.
    void CommReset_Click();
    void CommSet_Click();
    void mnuFileSet_Click();
    void mnuFileReset_Click();
    void mnuPref_Click();
    void mnuFileExit_Click();
    void mnuHelpGeneral_Click();
    void mnuHelpAbout_Click();
    void Command1_Click();
    void Command2_Click();
    void mnuGameLeft_Click();
    void mnuGameRight_Click();
    void CommPause_Click();
    void mnuGamePause_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // Adds the pause that began at PauseStart and ends at pauseEnd to the
    // current move's pauses, when bPauseFlag is not 0, in the whole seconds
    // of the two readings.
    void PauseDuration(qint16 bPauseFlag, const QDateTime& pauseEnd);

    // The controls, by their fixed names. Each player's arrow button stands
    // on his own side and starts the other side's countdown; the Game menu
    // has a twin of each.
    QPushButton* CommSet = nullptr;   // "Set": opens the time and names dialog
    QPushButton* Command2 = nullptr;  // the left player's push: starts the right countdown
    QPushButton* CommPause = nullptr; // "Pause"
    QPushButton* Command1 = nullptr;  // the right player's push: starts the left countdown
    QPushButton* CommReset = nullptr; // "Reset": a new game with the same settings

    // A clock face: hours, colon, minutes, colon, seconds, then the tenths
    // digit with its "Countdown" caption; Left and Right name the halves.
    Label* lblHoursLeft = nullptr;
    Label* lblMinLeft = nullptr;
    Label* lblSecLeft = nullptr;
    Label* lblHoursRight = nullptr;
    Label* lblMinRight = nullptr;
    Label* lblSecRight = nullptr;
    Label* lblDot1 = nullptr; // left face, after the hours
    Label* lblDot2 = nullptr; // left face, after the minutes
    Label* lblDot3 = nullptr; // right face, after the hours
    Label* lblDot4 = nullptr; // right face, after the minutes
    Label* lblCountdown1 = nullptr;
    Label* lblDecSecLeft = nullptr;
    Label* lblCountdown2 = nullptr;
    Label* lblDecSecRight = nullptr;
    Label* Label3 = nullptr; // the left face's "Over" panel, shown at its flag fall
    Label* Label4 = nullptr; // the right face's "Over" panel
    Label* Label5 = nullptr; // "Moves", left
    Label* MovesLeft = nullptr;
    Label* Label6 = nullptr; // "Moves", right
    Label* MovesRight = nullptr;
    Label* LabelLeftName = nullptr;
    Label* LabelNameRight = nullptr;

    QTimer* Timer1 = nullptr; // drives the left countdown
    QTimer* Timer2 = nullptr; // drives the right countdown
    PictureHolder PictBckgr;  // the background tile

    QMenu* mnuFileMain = nullptr;
    QAction* mnuFileSet = nullptr;
    QAction* mnuFileReset = nullptr;
    QAction* mnuPref = nullptr; // "Options"
    QAction* mnuFileExit = nullptr;
    QMenu* mnuGameMain = nullptr;
    QAction* mnuGameRight = nullptr; // starts the right countdown, as Command2 does
    QAction* mnuGameLeft = nullptr;  // starts the left countdown, as Command1 does
    QAction* mnuGamePause = nullptr;
    QMenu* mnuHelpMain = nullptr;
    QAction* mnuHelpGeneral = nullptr;
    QAction* mnuHelpAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFaces(QWidget* surface);
    void buildButtons(QWidget* surface);
    void buildMenus();
    void connectHandlers();

    bool loggingOn();
    bool soundOn();

    void BeginPush();
    void push(Side pusher);
    void startCountdown(Side side, qint64 nowMs);
    void stopCountdown(Side side, qint64 nowMs);
    void countdownTick(Side side);
    // When the side's countdown runs with no time left, gives its flag fall
    // now rather than at the event on its way, so that a push or pause made
    // later finds the game over; true when it did.
    bool flagFallDue(Side side, qint64 nowMs);
    void ZeitnotWarning(Label* oHours, Label* oMinutes, Label* oSeconds, Label* oColon1,
                        Label* oColon2);
    void GameOver(Label* oOverlay, const QString& sWinner);

    // The player's last move, from the opponent's last push to moveEnd, less
    // the pauses within it; the pauses are then cleared.
    void moveDuration(Side player, const QDateTime& moveEnd);

    Program& program_;
    std::array<SideControls, 2> sides_;

    // Move and pause timing on the wall clock, per player where it is mirrored.
    QDateTime StartTime;                // the starting push
    std::array<QDateTime, 2> pushTime_; // his last push: the start of the opponent's move
    std::array<MoveTime, 2> lastMove_;  // his last move
    qint16 PauseMoveNo = 0;             // the move number the last pause was logged with
    QDateTime PauseStart;               // the current or most recent pause
    qint64 pausedSecs_ = 0;             // the pauses within the current move, summed
};
