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

QGroupBox* makeFrame(QWidget* parent, const QString& caption, QRect place, const QFont& font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(place);
    frame->setFont(font);
    return frame;
}

QComboBox* makeHours(QWidget* parent, QRect place, const QFont& font) {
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

QLineEdit* makeTextBox(QWidget* parent, const QString& text, QRect place, const QFont& font) {
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(place);
    box->setFont(font);
    return box;
}

} // namespace

Dialog::Dialog(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" Set initial time or leave default presets"));
    setUpDesignWindow(this, Qt::Dialog);
    setFixedSize(twipsToPixels(5160), twipsToPixels(2280));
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
        makeFrame(this, QStringLiteral("Left player"), twipsRect(120, 120, 1935, 1215), sideFont);
    Frame1[3] = makeFrame(this, QStringLiteral("hours"), twipsRect(240, 360, 855, 855), unitFont);
    Frame1[1] = makeFrame(this, QStringLiteral("min"), twipsRect(1200, 360, 735, 855), unitFont);
    Frame2[0] =
        makeFrame(this, QStringLiteral("Right player"), twipsRect(2160, 120, 1935, 1215), sideFont);
    Frame1[2] = makeFrame(this, QStringLiteral("hours"), twipsRect(2280, 360, 855, 855), unitFont);
    Frame1[0] = makeFrame(this, QStringLiteral("min"), twipsRect(3240, 360, 735, 855), unitFont);
    FrameLeftPlName = makeFrame(this, QStringLiteral("Left player's name"),
                                twipsRect(120, 1440, 2415, 735), nameFrameFont);
    FrameRightPlName = makeFrame(this, QStringLiteral("Right player's name"),
                                 twipsRect(2640, 1440, 2415, 735), nameFrameFont);

    Combo1 = makeHours(this, twipsRect(360, 600, 630, 390), fieldFont);
    Text2 = makeTextBox(this, QStringLiteral("05"), twipsRect(1320, 600, 495, 420), fieldFont);
    Combo2 = makeHours(this, twipsRect(2400, 600, 615, 390), fieldFont);
    Text4 = makeTextBox(this, QStringLiteral("05"), twipsRect(3360, 600, 495, 420), fieldFont);

    OKButton = new CommandButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(twipsRect(4200, 240, 855, 375));
    OKButton->setFont(buttonFont);
    OKButton->setDefault(true);
    CancelButton = new CommandButton(QStringLiteral("&Cancel"), this);
    CancelButton->setGeometry(twipsRect(4200, 840, 855, 375));
    CancelButton->setFont(buttonFont);
    // Enter presses a focused button, as on any dialog; elsewhere it is OK.
    CancelButton->setAutoDefault(true);
    OKButton->setAutoDefault(true);

    TxtBxLeftPlNam = makeTextBox(FrameLeftPlName, QStringLiteral("Left player"),
                                 twipsRect(120, 240, 2175, 405), nameFont);
    TxtBxRightPlNam = makeTextBox(this, QStringLiteral("Right player"),
                                  twipsRect(2760, 1680, 2175, 405), nameFont);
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
