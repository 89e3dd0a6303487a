#pragma once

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

    // Handlers.
    void CommReset_Click();
    void CommSet_Click();
    void mnuFileSet_Click();
    void mnuFileReset_Click();
    void mnuPref_Click();
    void mnuFileExit_Click();
    void mnuHelpGeneral_Click();
    void mnuHelpAbout_Click();

    // Controls, as the window's design names them.
    QPushButton* CommSet = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* CommPause = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* CommReset = nullptr;

    Label* lblHoursLeft = nullptr;
    Label* lblMinLeft = nullptr;
    Label* lblSecLeft = nullptr;
    Label* lblHoursRight = nullptr;
    Label* lblMinRight = nullptr;
    Label* lblSecRight = nullptr;
    Label* lblDot1 = nullptr;
    Label* lblDot2 = nullptr;
    Label* lblDot3 = nullptr;
    Label* lblDot4 = nullptr;
    Label* lblCountdown1 = nullptr;
    Label* lblDecSecLeft = nullptr;
    Label* lblCountdown2 = nullptr;
    Label* lblDecSecRight = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* MovesLeft = nullptr;
    Label* Label6 = nullptr;
    Label* MovesRight = nullptr;
    Label* LabelLeftName = nullptr;
    Label* LabelNameRight = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    PictureHolder PictBckgr;

    QMenu* mnuFileMain = nullptr;
    QAction* mnuFileSet = nullptr;
    QAction* mnuFileReset = nullptr;
    QAction* mnuPref = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuGameMain = nullptr;
    QAction* mnuGameRight = nullptr;
    QAction* mnuGameLeft = nullptr;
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

    Program& program_;
    std::array<SideControls, 2> sides_;
};
