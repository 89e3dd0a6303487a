// The dialog's design: its controls in their places and initial contents.
#include "setup/Dialog.h"

#include "app/DesignWindow.h"
#include "app/InstantButton.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowPlace.h"
#include "setup/PlayerNameFrame.h"
#include "setup/PlayerNameText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, QRect place, const QFont& font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(place);
    frame->setFont(font);
    return frame;
}

QComboBox* MakeHours(QWidget* parent, QRect place, const QFont& font) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives an editable combo an inline completer. Among single digits it
    // has nothing to complete, yet while it holds a completion it takes the
    // Enter key for itself, and OK would not be chosen.
    combo->setCompleter(nullptr);
    for (int hour = 0; hour <= 9; ++hour)
        combo->addItem(QString::number(hour));
    combo->setGeometry(place);
    combo->setFont(font);
    return combo;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& text, QRect place, const QFont& font) {
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(place);
    box->setFont(font);
    return box;
}

} // namespace

Dialog::Dialog(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" Set initial time or leave default presets"));
    SetUpDesignWindow(this, Qt::Dialog);
    setFixedSize(TwipsToPixels(5160), TwipsToPixels(2280));
    // Placed once: a dialog would otherwise centre itself anew at every showing.
    PlaceWindow(*this, WindowPlace::centred());
    buildControls();
    Form_Load();
    connectHandlers(); // after Load, whose settings run no change handling
}

void Dialog::buildControls() {
    const QFont sideFont = DesignFont(QStringLiteral("Arial"), 9.75, true);
    const QFont unitFont = DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont fieldFont = DesignFont(QStringLiteral("Arial"), 12);
    const QFont buttonFont = DesignFont(QStringLiteral("Arial"), 9.75, true);
    const QFont nameFrameFont = DesignFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true);
    const QFont nameFont = DesignFont(QStringLiteral("Microsoft Sans Serif"), 12);

    // Frames first, so the fields lying over them are drawn in front.
    Frame2[1] =
        MakeFrame(this, QStringLiteral("Left player"), TwipsRect(120, 120, 1935, 1215), sideFont);
    Frame1[3] = MakeFrame(this, QStringLiteral("hours"), TwipsRect(240, 360, 855, 855), unitFont);
    Frame1[1] = MakeFrame(this, QStringLiteral("min"), TwipsRect(1200, 360, 735, 855), unitFont);
    Frame2[0] =
        MakeFrame(this, QStringLiteral("Right player"), TwipsRect(2160, 120, 1935, 1215), sideFont);
    Frame1[2] = MakeFrame(this, QStringLiteral("hours"), TwipsRect(2280, 360, 855, 855), unitFont);
    Frame1[0] = MakeFrame(this, QStringLiteral("min"), TwipsRect(3240, 360, 735, 855), unitFont);
    FrameLeftPlName = MakeFrame(this, QStringLiteral("Left player's name"),
                                TwipsRect(120, 1440, 2415, 735), nameFrameFont);
    FrameRightPlName = MakeFrame(this, QStringLiteral("Right player's name"),
                                 TwipsRect(2640, 1440, 2415, 735), nameFrameFont);

    Combo1 = MakeHours(this, TwipsRect(360, 600, 630, 390), fieldFont);
    Text2 = MakeTextBox(this, QStringLiteral("05"), TwipsRect(1320, 600, 495, 420), fieldFont);
    Combo2 = MakeHours(this, TwipsRect(2400, 600, 615, 390), fieldFont);
    Text4 = MakeTextBox(this, QStringLiteral("05"), TwipsRect(3360, 600, 495, 420), fieldFont);

    OKButton = new CommandButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(TwipsRect(4200, 240, 855, 375));
    OKButton->setFont(buttonFont);
    OKButton->setDefault(true);
    CancelButton = new CommandButton(QStringLiteral("&Cancel"), this);
    CancelButton->setGeometry(TwipsRect(4200, 840, 855, 375));
    CancelButton->setFont(buttonFont);
    // Enter presses a focused button, as on any dialog; elsewhere it is OK.
    CancelButton->setAutoDefault(true);
    OKButton->setAutoDefault(true);

    TxtBxLeftPlNam = MakeTextBox(FrameLeftPlName, QStringLiteral("Left player"),
                                 TwipsRect(120, 240, 2175, 405), nameFont);
    TxtBxRightPlNam = MakeTextBox(this, QStringLiteral("Right player"),
                                  TwipsRect(2760, 1680, 2175, 405), nameFont);
    for (QLineEdit* name : {TxtBxLeftPlNam, TxtBxRightPlNam})
        name->setValidator(new PlayerNameText(name, 15));

    setTabOrder(Text2, Text4);
    setTabOrder(Text4, Combo1);
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, TxtBxLeftPlNam);
    setTabOrder(TxtBxLeftPlNam, TxtBxRightPlNam);
    setTabOrder(TxtBxRightPlNam, OKButton);
    setTabOrder(OKButton, CancelButton);
    Text2->setFocus();
}

void Dialog::Form_Load() {
    ShowPlayerName(Frame2[0], program_.state().RightPlayerName);
    ShowPlayerName(Frame2[1], program_.state().LeftPlayerName);
    Combo1->setEditText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("05"));
    Combo2->setEditText(QStringLiteral("0"));
    Text4->setText(QStringLiteral("05"));
}
