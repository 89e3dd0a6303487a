// The dialog's layout: its controls in their places and initial contents.
#include "setup/Dialog.h"

#include "app/Control.h"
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

// Makes a new combo box an hours field: 0 to 9 to choose, or typed.
QComboBox* offerHours(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives an editable combo an inline completer. Among single digits it
    // has nothing to complete, yet while it holds a completion it takes the
    // Enter key for itself, and OK would not be chosen.
    combo->setCompleter(nullptr);
    for (int hour = 0; hour <= 9; ++hour)
        combo->addItem(QString::number(hour));
    return combo;
}

} // namespace

Dialog::Dialog(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" Set initial time or leave default presets"));
    setUpDesignWindow(this, Qt::Dialog);
    setFixedSize(twipsSize(5160, 2280));
    // Placed once: a dialog would otherwise centre itself anew at every showing.
    placeWindow(*this, WindowPlace::centred());
    buildControls();
    Form_Load();
    connectHandlers(); // after Load, whose settings run no change handling
}

void Dialog::buildControls() {
    const QFont sideFont = designFont(QStringLiteral("Arial"), 9.75, true);
    const QFont unitFont = designFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont fieldFont = designFont(QStringLiteral("Arial"), 12);
    const QFont buttonFont = designFont(QStringLiteral("Arial"), 9.75, true);
    const QFont nameFrameFont = designFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true);
    const QFont nameFont = designFont(QStringLiteral("Microsoft Sans Serif"), 12);

    // Frames first, so the fields lying over them are drawn in front.
    Frame2[1] =
        makeControl<QGroupBox>(this, QStringLiteral("Left player"),
                               {.place = twipsRect(120, 120, 1935, 1215), .font = sideFont});
    Frame1[3] = makeControl<QGroupBox>(this, QStringLiteral("hours"),
                                       {.place = twipsRect(240, 360, 855, 855), .font = unitFont});
    Frame1[1] = makeControl<QGroupBox>(this, QStringLiteral("min"),
                                       {.place = twipsRect(1200, 360, 735, 855), .font = unitFont});
    Frame2[0] =
        makeControl<QGroupBox>(this, QStringLiteral("Right player"),
                               {.place = twipsRect(2160, 120, 1935, 1215), .font = sideFont});
    Frame1[2] = makeControl<QGroupBox>(this, QStringLiteral("hours"),
                                       {.place = twipsRect(2280, 360, 855, 855), .font = unitFont});
    Frame1[0] = makeControl<QGroupBox>(this, QStringLiteral("min"),
                                       {.place = twipsRect(3240, 360, 735, 855), .font = unitFont});
    FrameLeftPlName =
        makeControl<QGroupBox>(this, QStringLiteral("Left player's name"),
                               {.place = twipsRect(120, 1440, 2415, 735), .font = nameFrameFont});
    FrameRightPlName =
        makeControl<QGroupBox>(this, QStringLiteral("Right player's name"),
                               {.place = twipsRect(2640, 1440, 2415, 735), .font = nameFrameFont});

    Combo1 = offerHours(
        makeControl<QComboBox>(this, {.place = twipsRect(360, 600, 630, 390), .font = fieldFont}));
    Text2 = makeControl<QLineEdit>(this, QStringLiteral("05"),
                                   {.place = twipsRect(1320, 600, 495, 420), .font = fieldFont});
    Combo2 = offerHours(
        makeControl<QComboBox>(this, {.place = twipsRect(2400, 600, 615, 390), .font = fieldFont}));
    Text4 = makeControl<QLineEdit>(this, QStringLiteral("05"),
                                   {.place = twipsRect(3360, 600, 495, 420), .font = fieldFont});

    OKButton = makeControl<CommandButton>(
        this, QStringLiteral("&OK"), {.place = twipsRect(4200, 240, 855, 375), .font = buttonFont});
    OKButton->setDefault(true);
    CancelButton =
        makeControl<CommandButton>(this, QStringLiteral("&Cancel"),
                                   {.place = twipsRect(4200, 840, 855, 375), .font = buttonFont});
    // Enter presses a focused button, as on any dialog; elsewhere it is OK.
    CancelButton->setAutoDefault(true);
    OKButton->setAutoDefault(true);

    TxtBxLeftPlNam =
        makeControl<QLineEdit>(FrameLeftPlName, QStringLiteral("Left player"),
                               {.place = twipsRect(120, 240, 2175, 405), .font = nameFont});
    TxtBxRightPlNam =
        makeControl<QLineEdit>(this, QStringLiteral("Right player"),
                               {.place = twipsRect(2760, 1680, 2175, 405), .font = nameFont});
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
    showPlayerName(Frame2[0], program_.state().RightPlayerName);
    showPlayerName(Frame2[1], program_.state().LeftPlayerName);
    Combo1->setEditText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("05"));
    Combo2->setEditText(QStringLiteral("0"));
    Text4->setText(QStringLiteral("05"));
}
