#pragma once

#include <QDialog>

class Program;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// The options window. Its three check boxes are the program's switches,
// read by the rest of the clock at the moment each is needed.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(Program& program);

    // Handlers, named after their control and event.
    void CheckToLog_Click();
    void CloseButton_Click();

    // The controls, by their fixed names.
    QPushButton* CloseButton = nullptr;  // shows the main window with a new game
    QCheckBox* CheckToMute = nullptr;    // checked: no sound cue plays
    QCheckBox* CheckToLog = nullptr;     // checked: the game log is written
    QLineEdit* txtLogFilePath = nullptr; // the day's log file name, while logging is on
    QCheckBox* CheckToHide = nullptr;    // checked: the tenths display is hidden
    QGroupBox* FrameGameOpt = nullptr;   // around the log file name
    QGroupBox* Frame1 = nullptr;         // around the check boxes

    // The log file name formed when logging was last switched on.
    QString OptLogFileName;

protected:
    // The title-bar close box does what Close does.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void setOuterHeight(int twips);

    Program& program_;
};
