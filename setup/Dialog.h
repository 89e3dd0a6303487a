#pragma once

#include <QDialog>
#include <array>

class FieldValidation;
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

    // Handlers of the two buttons.
    void CancelButton_Click();
    void OKButton_Click();

    // Esc chooses Cancel.
    void reject() override;

    // The controls, by their fixed names. The side frames are captioned with
    // the players' names; the four small frames ("hours", "min") only draw a
    // border around the fields over them.
    std::array<QGroupBox*, 2> Frame2{}; // 0: the right side, 1: the left side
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

protected:
    void closeEvent(QCloseEvent* event) override;
    // The name boxes' Click, DblClick and GotFocus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void Form_Unload();

    void Combo1_Change();
    void Combo2_Change();
    void Combo1_Validate(bool& Cancel);
    void Combo2_Validate(bool& Cancel);
    void Text2_Change();
    void Text4_Change();
    void Text2_Validate(bool& Cancel);
    void Text4_Validate(bool& Cancel);
    void TxtBxLeftPlNam_Change();
    void TxtBxRightPlNam_Change();

    void minutesChanged(QLineEdit* box);

    Program& program_;
    FieldValidation* validation_ = nullptr;
};
