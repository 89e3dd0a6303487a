#pragma once

#include <QDialog>
#include <array>

class Program;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The time and names dialog. Its fields are the settings: each side's hours
// and minutes as text, and each player's name.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(Program& program);

    // Controls, as the window's design names them.
    std::array<QGroupBox*, 2> Frame2{}; // 0: right side, 1: left side
    std::array<QGroupBox*, 4> Frame1{};
    QComboBox* Combo1 = nullptr; // left hours
    QLineEdit* Text2 = nullptr;  // left minutes
    QComboBox* Combo2 = nullptr; // right hours
    QLineEdit* Text4 = nullptr;  // right minutes
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QGroupBox* FrameLeftPlName = nullptr;
    QLineEdit* TxtBxLeftPlNam = nullptr;
    QGroupBox* FrameRightPlName = nullptr;
    QLineEdit* TxtBxRightPlNam = nullptr;

private:
    void buildControls();
    void Form_Load();

    Program& program_;
};
