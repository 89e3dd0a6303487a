/*
 * Drives the setup dialog as a user does, with keys, clicks, the clipboard and the window's close
 * box, and checks the fields, the message boxes, the focus and the game state behind them. Each
 * test gets a program of its own from init() and mostly starts with openWithCtrlS(). A
 * MessageBoxAnswerer is set up before any step that may bring up a box, and the number of boxes it
 * has recorded tells which checks have run. Edits stay in the dialog until OK or a reset takes the
 * times over, while the names reach the state as they are typed.
 */
#include "app/Label.h"
#include "clock/Form1.h"
#include "options/OptionsDialog.h"
#include "setup/Dialog.h"
#include "support/FakePlatform.h"
#include "support/FrameCentre.h"
#include "support/MessageBoxAnswerer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Keys sent here go to the focused control of the active window, as a
// keyboard's do, wherever the focus moves between them.
QWidget* const Keyboard = nullptr;

// What a new log starts with. The form of the date comes from the German locale set in
// initTestCase(), and the lines end in CR LF.
const QByteArray Header = "Welcome to Tempovar by Brenwick!\r\nIt is 25.01.02 14:02:55 now\r\n";

class tst_Dialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlSOpensTheDialogAndLeavesThePushButtons();
    void keepsOnePlaceFromItsCreation();
    void setButtonEnablesBothPushButtons();
    void typing_data();
    void typing();
    void bothMinutesTypedInOneGo_data();
    void bothMinutesTypedInOneGo();
    void hoursAreReportedOnLeaving();
    void tabVisitsTheControlsInTheirOrder();
    void accessKeysChooseCancelAndOk();
    void enterChoosesOkAtTheFirstPress_data();
    void enterChoosesOkAtTheFirstPress();
    void aFailedCheckKeepsTheFocusWhateverTheRoad();
    void aPassedCheckLetsTheFocusGoWhereTheUserSentIt();
    void aChecksOwnMoveSetsOffNoOtherCheck();
    void namesFollowTheBoxesAndAClickSelectsAName();
    void aNameIsCutBetweenCharacters_data();
    void aNameIsCutBetweenCharacters();
    void typingPastTheLimitIsRefusedAsByAMaximumLength();
    void okAppliesNamesAndTimes();
    void cancelKeepsTheEditsForTheNextGame();
    void closeBoxDestroysTheDialog();
    void closeBoxWaitsForAnOpenMessageBox();

private:
    // These ask the program anew at each call. A reference kept from before the dialog was closed
    // would point to a destroyed object, whereas a new call finds the one created since.
    Form1& form() { return fake_->program->form1(); }
    Dialog& dialog() { return fake_->program->dialog(); }
    GameState& state() { return fake_->program->state(); }
    void openWithCtrlS();
    void typeInto(QWidget* field, int cursor, const QString& keys);
    QWidget* field(const QString& name);

    // Exists from init() to cleanup(); the accessors above need it and do not test for null.
    std::unique_ptr<FakeProgram> fake_;
};

void tst_Dialog::initTestCase() {
    // Fixes the general date text of the header lines.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Waits until the form is the active window, as keys and focus depend on that. A test that started
// earlier could lose its first key.
void tst_Dialog::init() {
    fake_ = std::make_unique<FakeProgram>();
    fake_->program->start();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void tst_Dialog::cleanup() {
    fake_.reset();
}

// The dialog has to be visible as soon as the key click returns; only its becoming the active
// window is waited for, since the window system decides when that happens.
void tst_Dialog::openWithCtrlS() {
    QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialog().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
}

// Types keys into a field, the caret first put at `cursor` (-1: all selected).
void tst_Dialog::typeInto(QWidget* field, int cursor, const QString& keys) {
    auto* box = qobject_cast<QLineEdit*>(field);
    if (!box)
        box = static_cast<QComboBox*>(field)->lineEdit();
    if (cursor < 0)
        box->selectAll();
    else
        box->setCursorPosition(cursor);
    QTest::keyClicks(field, keys);
}

// The map is built at each call, since the dialog and its fields may have been replaced. An
// unknown name gives a null pointer.
QWidget* tst_Dialog::field(const QString& name) {
    const QHash<QString, QWidget*> fields{{"Text2", dialog().Text2},
                                          {"Text4", dialog().Text4},
                                          {"Combo1", dialog().Combo1},
                                          {"Combo2", dialog().Combo2},
                                          {"TxtBxLeftPlNam", dialog().TxtBxLeftPlNam},
                                          {"TxtBxRightPlNam", dialog().TxtBxRightPlNam}};
    return fields.value(name);
}

void tst_Dialog::ctrlSOpensTheDialogAndLeavesThePushButtons() {
    // A running game: the right player has pushed, the left countdown runs.
    form().Command1->setEnabled(false);
    form().Timer1->start();

    openWithCtrlS();
    QVERIFY(!form().isVisible());
    QCOMPARE(dialog().windowTitle(), QStringLiteral(" Set initial time or leave default presets"));
    QCOMPARE(dialog().Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(dialog().Text2->text(), QStringLiteral("05"));
    QCOMPARE(dialog().Combo2->currentText(), QStringLiteral("0"));
    QCOMPARE(dialog().Text4->text(), QStringLiteral("05"));
    QCOMPARE(dialog().TxtBxLeftPlNam->text(), QStringLiteral("Left player"));
    QCOMPARE(dialog().TxtBxRightPlNam->text(), QStringLiteral("Right player"));
    // The frames are indexed the other way round from how they stand: 1 is the left one, 0 the
    // right one.
    QCOMPARE(dialog().Frame2[1]->title(), QStringLiteral("Left"));
    QCOMPARE(dialog().Frame2[0]->title(), QStringLiteral("Right"));
    QTRY_VERIFY(dialog().Text2->hasFocus());

    // Ctrl+S leaves the disabled button disabled and the countdown running. The Set button
    // differs: setButtonEnablesBothPushButtons() expects both buttons enabled after it.
    QVERIFY(!form().Command1->isEnabled());
    QVERIFY(form().Command2->isEnabled());
    QVERIFY(form().Timer1->isActive());
}

void tst_Dialog::keepsOnePlaceFromItsCreation() {
    openWithCtrlS();
    // Polled, because the window system reports the frame and its place some time after the window
    // is shown.
    QTRY_VERIFY(frameCentred(dialog()));
    const QRect first = dialog().frameGeometry();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    // Compared without polling: the place must be right at the showing, not reached by a later
    // move.
    QCOMPARE(dialog().frameGeometry(), first);

    // Moved through the window system, as the user drags it: it is not
    // centred again at its next showing.
    const QPoint moved = first.topLeft() + QPoint(-40, 30);
    // Sets the place of the frame, title bar included, so that it can be compared with the corner
    // of frameGeometry().
    dialog().windowHandle()->setFramePosition(moved);
    QTRY_COMPARE(dialog().frameGeometry().topLeft(), moved);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QCOMPARE(dialog().frameGeometry().topLeft(), moved);
}

void tst_Dialog::setButtonEnablesBothPushButtons() {
    form().Command1->setEnabled(false);
    form().Timer1->start();

    QTest::mouseClick(form().CommSet, Qt::LeftButton);
    QVERIFY(dialog().isVisible());
    QVERIFY(!form().isVisible());
    QVERIFY(form().Command1->isEnabled());
    QVERIFY(form().Command2->isEnabled());
    QVERIFY(form().Timer1->isActive());

    // Enter on the focused Cancel button is Cancel: back to the running game.
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
    // With the focus on this button Return means Cancel, although it means OK from the fields.
    dialog().CancelButton->setFocus();
    QTest::keyClick(dialog().CancelButton, Qt::Key_Return);
    QVERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QVERIFY(form().Command1->isEnabled());
    QVERIFY(form().Timer1->isActive());
}

// Each row types into one field that starts as "05" for the minutes, then names the text, the box
// and the focus that must result. An empty title means that no box may appear, and an empty
// selection means that the selection is not checked.
void tst_Dialog::typing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor"); // -1: the whole text selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted"); // afterwards, by Ctrl+V
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // of the one message box, empty for none
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("selected"); // in the focused box afterwards

    // The caret stands behind "05", so the text becomes "057". It is read as the number 57, which
    // is in range, and the check moves the focus on despite the third character.
    QTest::newRow("057 in Text2 moves on to Text4") << "Text2" << 2 << "7"
                                                    << ""
                                                    << "057"
                                                    << ""
                                                    << ""
                                                    << "Text4"
                                                    << "";
    QTest::newRow("057 in Text4 moves on to the left name") << "Text4" << 2 << "7"
                                                            << ""
                                                            << "057"
                                                            << ""
                                                            << ""
                                                            << "TxtBxLeftPlNam"
                                                            << "Left player";
    // The lower end of the range; zero minutes are accepted like any other number.
    QTest::newRow("00 in Text2 moves on to Text4") << "Text2" << -1 << "00"
                                                   << ""
                                                   << "00"
                                                   << ""
                                                   << ""
                                                   << "Text4"
                                                   << "05";
    // The highest number accepted; the row with 60 below is the first one refused.
    QTest::newRow("59 in Text2 moves on to Text4") << "Text2" << -1 << "59"
                                                   << ""
                                                   << "59"
                                                   << ""
                                                   << ""
                                                   << "Text4"
                                                   << "05";
    QTest::newRow("60 in Text2") << "Text2" << -1 << "60"
                                 << ""
                                 << "60"
                                 << " Wrong minute input"
                                 << "Choose any number between 0 and 59"
                                 << "Text2"
                                 << "";
    QTest::newRow("59 in Text4 moves on to the left name") << "Text4" << -1 << "59"
                                                           << ""
                                                           << "59"
                                                           << ""
                                                           << ""
                                                           << "TxtBxLeftPlNam"
                                                           << "Left player";
    // Text4 words its title and message differently from Text2, and its text is selected after the
    // box.
    QTest::newRow("60 in Text4") << "Text4" << -1 << "60"
                                 << ""
                                 << "60"
                                 << " Wrong Minute Input"
                                 << "Enter any number between 0 and 59"
                                 << "Text4"
                                 << "60";
    // With the caret at 0 the digit goes before "05" and makes 305.
    QTest::newRow("305 in Text4") << "Text4" << 0 << "3"
                                  << ""
                                  << "305"
                                  << " Wrong Minute Input"
                                  << "Enter any number between 0 and 59"
                                  << "Text4"
                                  << "305";
    QTest::newRow("305 in Text2") << "Text2" << 0 << "3"
                                  << ""
                                  << "305"
                                  << " Wrong minute input"
                                  << "Choose any number between 0 and 59"
                                  << "Text2"
                                  << "";
    QTest::newRow("a letter as second character") << "Text2" << -1 << "5x"
                                                  << ""
                                                  << "5x"
                                                  << " Wrong minute input"
                                                  << "Choose any number between 0 and 59"
                                                  << "Text2"
                                                  << "";
    // No keys are typed, so the whole text is still selected when the paste replaces it. The
    // number does not fit a 16-bit integer and must end in the ordinary range message.
    QTest::newRow("more than 16 bits pasted") << "Text4" << -1 << ""
                                              << "12345678"
                                              << "12345678"
                                              << " Wrong Minute Input"
                                              << "Enter any number between 0 and 59"
                                              << "Text4"
                                              << "12345678";
    // The first backspace leaves "0", a single character, which passes without a box. The second
    // empties the field; that brings the message, and the field is set back to "0", selected.
    QTest::newRow("the last character deleted") << "Text2" << 2 << "\b\b"
                                                << ""
                                                << "0"
                                                << " Wrong input"
                                                << "Write numbers only! Please re-enter"
                                                << "Text2"
                                                << "0";
    // A single digit may be the start of a longer number, so there is neither a box nor a move of
    // the focus.
    QTest::newRow("one digit is not tested while typed") << "Text4" << -1 << "9"
                                                         << ""
                                                         << "9"
                                                         << ""
                                                         << ""
                                                         << "Text4"
                                                         << "";
}

void tst_Dialog::typing() {
    QFETCH(QString, field);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, selected);

    openWithCtrlS();
    const QHash<QString, QLineEdit*> boxes{{"Text2", dialog().Text2},
                                           {"Text4", dialog().Text4},
                                           {"TxtBxLeftPlNam", dialog().TxtBxLeftPlNam}};
    boxes[field]->setFocus();
    QTRY_VERIFY(boxes[field]->hasFocus());

    // Set up before the keys go in: a check that fails waits for its box to be closed, and the key
    // click that caused it would not return until then.
    MessageBoxAnswerer answerer;
    typeInto(boxes[field], cursor, keys);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(boxes[field], Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(boxes[field]->text(), text);
    if (title.isEmpty()) {
        QCOMPARE(answerer.boxes.size(), 0);
    } else {
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, title);
        QCOMPARE(answerer.boxes[0].text, message);
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(answerer.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // After a failed check the focus may come back a little later, so it is polled; the selection
    // is read only after that.
    QTRY_VERIFY(boxes[focus]->hasFocus());
    if (!selected.isEmpty())
        QCOMPARE(boxes[focus]->selectedText(), selected);
}

void tst_Dialog::bothMinutesTypedInOneGo_data() {
    QTest::addColumn<QString>("keys"); // from the dialog's first showing on
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("leftName");

    // "15" completes Text2 and the focus moves to Text4 with "05" selected, so "20" replaces it.
    // Were the text not selected, the digits would be added to it.
    QTest::newRow("1520") << "1520"
                          << "15"
                          << "20"
                          << "Left player";
    QTest::newRow("0959 and a name") << "0959Anna"
                                     << "09"
                                     << "59"
                                     << "Anna";
}

// Each automatic move leaves the next field as a Tab does, its whole text
// selected, so the next keys replace it.
void tst_Dialog::bothMinutesTypedInOneGo() {
    QFETCH(QString, keys);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, leftName);

    openWithCtrlS();
    MessageBoxAnswerer answerer;
    QTRY_VERIFY(dialog().Text2->hasFocus());
    // Sent to whichever control has the focus. Keys sent to Text2 itself would all end up there
    // and hide a wrong move.
    QTest::keyClicks(Keyboard, keys);

    QCOMPARE(dialog().Text2->text(), left);
    QCOMPARE(dialog().Text4->text(), right);
    QCOMPARE(dialog().TxtBxLeftPlNam->text(), leftName);
    QCOMPARE(dialog().TxtBxRightPlNam->text(), QStringLiteral("Right player"));
    QVERIFY(dialog().TxtBxLeftPlNam->hasFocus());
    QCOMPARE(answerer.boxes.size(), 0);

    QTest::keyClick(Keyboard, Qt::Key_Return);
    QVERIFY(!dialog().isVisible());
    // A minute has 600 tenths, so 15 minutes are 9000.
    QCOMPARE(state().LeftTenths, 600 * left.toInt());
    QCOMPARE(state().RightTenths, 600 * right.toInt());
    QCOMPARE(state().LeftPlayerName, leftName);
    QCOMPARE(state().RightPlayerName, QStringLiteral("Right player"));
}

void tst_Dialog::hoursAreReportedOnLeaving() {
    openWithCtrlS();
    dialog().Combo1->setFocus();
    QTRY_VERIFY(dialog().Combo1->hasFocus());
    MessageBoxAnswerer answerer;

    // 12 is out of range but gives no box while it is typed; the hours are checked for their range
    // when the focus leaves.
    typeInto(dialog().Combo1, -1, QStringLiteral("12"));
    QCOMPARE(answerer.boxes.size(), 0);
    QTest::keyClick(dialog().Combo1, Qt::Key_Tab);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral(" Wrong input"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Choose any number between 0 and 9"));
    QTRY_VERIFY(dialog().Combo1->hasFocus());
    QCOMPARE(dialog().Combo1->currentText(), QStringLiteral("12"));

    // 21 is no run of the digits: reported at once and reset.
    typeInto(dialog().Combo2, -1, QStringLiteral("21"));
    // The keys went to Combo2 directly while the focus stayed in Combo1. That field still holds
    // 12, and leaving it would have added a box of its own.
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[1].text, QStringLiteral("Numbers only! Please select from the list"));
    QCOMPARE(dialog().Combo2->currentText(), QStringLiteral("0"));
}

void tst_Dialog::tabVisitsTheControlsInTheirOrder() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    // The order of the Tab key. Text2 comes first and has the focus when the dialog opens.
    const QList<QWidget*> order{dialog().Text2,          dialog().Text4,
                                dialog().Combo1,         dialog().Combo2,
                                dialog().TxtBxLeftPlNam, dialog().TxtBxRightPlNam,
                                dialog().OKButton,       dialog().CancelButton};
    QTRY_VERIFY(dialog().Text2->hasFocus());
    // A passed check's own move of the focus gives way to the Tab key's.
    for (int step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The remainder closes the circle: at step 8 the index is 0, which is Text2 again. The
        // focus is compared without polling, so the key itself must have moved it.
        QCOMPARE(QApplication::focusWidget(), order[step % order.size()]);
    }
    // The focus is on Text2, so the first Shift+Tab wraps to the last control, Cancel, and the
    // last one ends on Text2 again.
    for (int step = order.size() - 1; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order[step]);
    }
    QCOMPARE(answerer.boxes.size(), 0);
}

void tst_Dialog::accessKeysChooseCancelAndOk() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    typeInto(dialog().Text2, -1, QStringLiteral("30"));
    QTRY_VERIFY(dialog().Text4->hasFocus());
    QTest::keyClick(dialog().Text4, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    // Still the five minutes from the start: Cancel has kept the 30 in the field and not applied
    // it.
    QCOMPARE(state().LeftTenths, 3000);

    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    // Nothing was typed after the second opening, so the 30 minutes come from the edit before
    // Cancel.
    QCOMPARE(state().LeftTenths, 600 * 30);
    QCOMPARE(answerer.boxes.size(), 0);
}

void tst_Dialog::enterChoosesOkAtTheFirstPress_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");        // typed over the field's whole text
    QTest::addColumn<bool>("leaveAndReturn"); // by Tab, then Shift+Tab
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("leftTenths");
    QTest::addColumn<int>("rightTenths");
    QTest::addColumn<QString>("leftName");
    QTest::addColumn<QString>("rightName");

    // What is typed into one field and what OK must make of all of them; the fields not typed into
    // keep their presets.
    struct Case {
        const char* field;
        const char* keys;
        int leftTenths;
        int rightTenths;
        const char* leftName;
        const char* rightName;
    };
    // One digit is typed into the minutes, so the automatic move of the focus stays out of play.
    // Three hours with the preset five minutes are 185 minutes, or 111,000 tenths.
    const Case cases[] = {
        {"Text2", "3", 600 * 3, 600 * 5, "Left player", "Right player"},
        {"Text4", "3", 600 * 5, 600 * 3, "Left player", "Right player"},
        {"Combo1", "3", 600 * 185, 600 * 5, "Left player", "Right player"},
        {"Combo2", "3", 600 * 5, 600 * 185, "Left player", "Right player"},
        {"TxtBxLeftPlNam", "Anna", 600 * 5, 600 * 5, "Anna", "Right player"},
        {"TxtBxRightPlNam", "Boris", 600 * 5, 600 * 5, "Left player", "Boris"},
    };
    const std::pair<const char*, int> enters[] = {{"Return", Qt::Key_Return},
                                                  {"keypad Enter", Qt::Key_Enter}};
    // Six fields, typed or left and re-entered, with either Enter key, give 24 rows.
    for (const Case& c : cases)
        for (bool leaveAndReturn : {false, true})
            for (const auto& [keyName, key] : enters)
                QTest::addRow("%s %s, %s", c.field, leaveAndReturn ? "left and back" : "typed",
                              keyName)
                    << c.field << c.keys << leaveAndReturn << key << c.leftTenths << c.rightTenths
                    << c.leftName << c.rightName;
}

// Whatever a field holds and however the focus came back to it, the first
// Enter is OK.
void tst_Dialog::enterChoosesOkAtTheFirstPress() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(bool, leaveAndReturn);
    QFETCH(int, enter);
    QFETCH(int, leftTenths);
    QFETCH(int, rightTenths);
    QFETCH(QString, leftName);
    QFETCH(QString, rightName);

    openWithCtrlS();
    MessageBoxAnswerer answerer;
    // Needs this->, as the fetched string of the same name hides the method.
    QWidget* typedInto = this->field(field);
    typedInto->setFocus();
    QTRY_VERIFY(typedInto->hasFocus());
    // Empty keys only select the whole text. The real keys follow through the focus, as from a
    // keyboard.
    typeInto(typedInto, -1, QString());
    QTest::keyClicks(Keyboard, keys);
    QVERIFY(typedInto->hasFocus());
    if (leaveAndReturn) {
        QTest::keyClick(Keyboard, Qt::Key_Tab);
        QVERIFY(!typedInto->hasFocus());
        // Coming back by Shift+Tab is the second way into the field, after which Enter must still
        // work at its first press. Leaving also runs the field's check, which has to pass without
        // a box.
        QTest::keyClick(Keyboard, Qt::Key_Backtab);
        QVERIFY(typedInto->hasFocus());
    }

    // A real keypad Enter carries the keypad modifier, so it is sent along here.
    QTest::keyClick(Keyboard, Qt::Key(enter),
                    enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(state().LeftTenths, leftTenths);
    QCOMPARE(state().RightTenths, rightTenths);
    QCOMPARE(form().LabelLeftName->text(), leftName); // set by OK alone
    QCOMPARE(form().LabelNameRight->text(), rightName);
    QCOMPARE(answerer.boxes.size(), 0);
}

void tst_Dialog::aFailedCheckKeepsTheFocusWhateverTheRoad() {
    openWithCtrlS();
    // Two fields out of range: leaving the one must not set off the other's check.
    dialog().Combo1->setEditText(QStringLiteral("12"));
    dialog().Text4->setFocus();
    QTRY_VERIFY(dialog().Text4->hasFocus());
    MessageBoxAnswerer answerer;
    // This check runs at the second digit, while the focus is still in the field. The checks that
    // follow come from attempts to leave it.
    typeInto(dialog().Text4, -1, QStringLiteral("75"));
    QCOMPARE(answerer.boxes.size(), 1);
    QTRY_VERIFY(dialog().Text4->hasFocus());

    // Combo1 holds 12, also out of range. A single further box, with the title of Text4, shows
    // that the focus did not pass through Combo1 far enough to set off its check.
    QTest::keyClick(dialog().Text4, Qt::Key_Tab); // towards Combo1
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[1].title, QStringLiteral(" Wrong Minute Input"));
    QTRY_VERIFY(dialog().Text4->hasFocus());

    QTest::keyClick(dialog().Text4, Qt::Key_Backtab); // towards Text2
    QCOMPARE(answerer.boxes.size(), 3);
    QTRY_VERIFY(dialog().Text4->hasFocus());

    // A click elsewhere is answered the same, and the click goes nowhere.
    QTest::mouseClick(dialog().Combo2, Qt::LeftButton);
    QCOMPARE(answerer.boxes.size(), 4);
    QTRY_VERIFY(dialog().Text4->hasFocus());
    // The press that was refused must not open the list of the combo box either.
    QVERIFY(!dialog().Combo2->view()->isVisible());
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QCOMPARE(answerer.boxes.size(), 5);
    // The focus is already in Text4, so polling would succeed at once. The wait gives a late move
    // the time to happen and be noticed.
    QTest::qWait(20);
    QVERIFY(dialog().Text4->hasFocus());
    QVERIFY(!dialog().TxtBxRightPlNam->hasSelectedText());
    // Nor does a right click bring up the other control's menu.
    QTRY_VERIFY(dialog().isActiveWindow());
    // The right click goes to the window rather than to the name box, so that Qt finds the control
    // under the pointer and raises the menu as for a real mouse. The position is therefore given
    // in the dialog's coordinates.
    const QPoint onName = dialog().TxtBxRightPlNam->mapTo(&dialog(), QPoint(10, 10));
    QTest::mouseClick(dialog().windowHandle(), Qt::RightButton, {}, onName);
    QCOMPARE(answerer.boxes.size(), 6);
    QTest::qWait(20);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(dialog().Text4->hasFocus());
    // All six boxes must be those of Text4: one from typing, one each from Tab and Shift+Tab, and
    // three from clicks.
    for (const AnsweredBox& box : answerer.boxes)
        QCOMPARE(box.text, QStringLiteral("Enter any number between 0 and 59"));
}

void tst_Dialog::aPassedCheckLetsTheFocusGoWhereTheUserSentIt() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    dialog().Text4->setFocus();
    QTRY_VERIFY(dialog().Text4->hasFocus());
    // After a passed check Text4 by itself would send the focus to the left name, as its rows in
    // typing_data() show. The Tab key has to win and lead to Combo1.
    QTest::keyClick(dialog().Text4, Qt::Key_Tab);
    QTRY_VERIFY(dialog().Combo1->hasFocus());

    dialog().Text2->setFocus();
    QTRY_VERIFY(dialog().Text2->hasFocus());
    // Text2 by itself would move on to Text4; the click must lead to the name box all the same.
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QTRY_VERIFY(dialog().TxtBxRightPlNam->hasFocus());
    QCOMPARE(answerer.boxes.size(), 0);
}

void tst_Dialog::aChecksOwnMoveSetsOffNoOtherCheck() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    dialog().Text4->setFocus();
    QTRY_VERIFY(dialog().Text4->hasFocus());
    // Leaves a number out of range in Text4, which later steps must not report a second time.
    typeInto(dialog().Text4, -1, QStringLiteral("75"));
    QCOMPARE(answerer.boxes.size(), 1);
    QTRY_VERIFY(dialog().Text4->hasFocus());
    // Cancel takes the focus without a check; back in, Text2 is entered from it.
    QTest::mouseClick(dialog().CancelButton, Qt::LeftButton);
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(!dialog().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    dialog().Text2->setFocus();
    QTRY_VERIFY(dialog().Text2->hasFocus());

    // Text2's check passes and moves the focus through Text4, which holds 75.
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QTRY_VERIFY(dialog().TxtBxRightPlNam->hasFocus());
    // Still the one box from typing 75: passing through Text4 on the way to the name must not
    // count as leaving it.
    QCOMPARE(answerer.boxes.size(), 1);
}

void tst_Dialog::namesFollowTheBoxesAndAClickSelectsAName() {
    openWithCtrlS();
    // One click selects the whole name, so that typing replaces it.
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QTRY_COMPARE(dialog().TxtBxRightPlNam->selectedText(), QStringLiteral("Right player"));
    QTest::keyClicks(dialog().TxtBxRightPlNam, QStringLiteral("Tom & Jerry"));
    QCOMPARE(state().RightPlayerName, QStringLiteral("Tom & Jerry"));
    QCOMPARE(dialog().Frame2[0]->title(), QStringLiteral("Tom && Jerry")); // shown as typed

    // "Tom & Jerry" has 11 characters, so " and" fills the 15 and the keys after it are refused
    // one by one.
    QTest::keyClicks(dialog().TxtBxRightPlNam, QStringLiteral(" and friends")); // 15 at most
    QCOMPARE(dialog().TxtBxRightPlNam->text(), QStringLiteral("Tom & Jerry and"));

    // A name stays on one line, as the log lines it goes into.
    dialog().TxtBxRightPlNam->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ann\r\nBob\tC"));
    QTest::keyClick(dialog().TxtBxRightPlNam, Qt::Key_V, Qt::ControlModifier);
    // The carriage return and the line feed each become a blank, which gives two between the
    // names; the tab gives one.
    QCOMPARE(state().RightPlayerName, QStringLiteral("Ann  Bob C"));
    QCOMPARE(dialog().Frame2[0]->title(), QStringLiteral("Ann  Bob C"));
}

// The names are limited to 15 characters as seen, while the caret counts UTF-16 units. Fourteen
// letters and an emoji are thus a full name, with the caret at 16.
void tst_Dialog::aNameIsCutBetweenCharacters_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // over the box's whole text
    QTest::addColumn<int>("caretBack"); // then Left presses
    QTest::addColumn<QString>("road");  // of what comes in then
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("caret"); // afterwards, in UTF-16 units

    const QString grin = QStringLiteral("\U0001F600");            // one code point, two units
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");  // two code points
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD"); // with a skin tone
    // Three emojis of two units each and two joiners make 8 units but one character, so the full
    // name ends at 14 + 8 = 22.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute
    const QString fourteen = QStringLiteral("Fourteen chars");
    const QString fifteen = QStringLiteral("Fifteen chars!!");

    QTest::newRow("typed to the limit, an emoji last")
        << "TxtBxRightPlNam" << QString() << 0 << "typed" << fourteen + grin << fourteen + grin
        << 16;
    QTest::newRow("the same in the left box") << "TxtBxLeftPlNam" << QString() << 0 << "typed"
                                              << fourteen + grin << fourteen + grin << 16;
    QTest::newRow("typed past an emoji at the limit")
        << "TxtBxRightPlNam" << fourteen + grin << 0 << "typed"
        << "x" << fourteen + grin << 16;
    // The box is full, and the emoji is refused whole. Neither the text nor the caret may change,
    // and no half of the pair may get in.
    QTest::newRow("an emoji typed at the limit")
        << "TxtBxRightPlNam" << fifteen << 0 << "typed" << grin << fifteen << 15;
    QTest::newRow("an emoji typed at the limit, caret inside")
        << "TxtBxRightPlNam" << fifteen << 2 << "typed" << grin << fifteen << 13;
    // The accent adds a unit but no character: it joins the "e" in the fifteenth place, so it is
    // accepted although the box is full.
    QTest::newRow("an accent typed at the limit joins its letter")
        << "TxtBxRightPlNam" << fourteen + "e" << 0 << "typed"
        << "\u0301" << fourteen + accented << 16;
    // One commit brings two emojis where a single place is free; the first stays and the second is
    // cut off.
    QTest::newRow("an input method's emoji at the limit")
        << "TxtBxRightPlNam" << fourteen << 0 << "committed" << grin + grin << fourteen + grin
        << 16;
    QTest::newRow("pasted to the limit, an emoji last")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted" << fourteen + grin << fourteen + grin
        << 16;
    QTest::newRow("pasted past the limit, an emoji at it")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted" << fourteen + grin + grin + "x"
        << fourteen + grin << 16;
    QTest::newRow("pasted past the limit, an emoji just beyond")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted" << fifteen + grin << fifteen << 15;
    QTest::newRow("typed, then pasted past the limit")
        << "TxtBxRightPlNam"
        << "Anna" << 0 << "pasted"
        << "0123456789" + grin + grin << "Anna0123456789" + grin << 16;
    // The caret stands after "Anna", and 7 of the 15 characters are taken. Of the paste 7 digits
    // and one emoji fit, "Bob" stays behind them, and the caret ends at 4 + 7 + 2 = 13.
    QTest::newRow("pasted into a name, past the limit")
        << "TxtBxRightPlNam"
        << "AnnaBob" << 3 << "pasted"
        << "0123456" + grin + grin << "Anna0123456" + grin + "Bob" << 13;
    // Nothing can be inserted, so the caret stays where the Left presses put it, at 15 - 4 = 11.
    QTest::newRow("a paste that fits nowhere")
        << "TxtBxRightPlNam" << fifteen << 4 << "pasted" << grin << fifteen << 11;
    QTest::newRow("a flag is one character") << "TxtBxRightPlNam" << QString() << 0 << "pasted"
                                             << fourteen + flag + flag << fourteen + flag << 18;
    QTest::newRow("an emoji with its skin tone is one character")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted" << fourteen + thumb + thumb
        << fourteen + thumb << 18;
    QTest::newRow("a family is one character")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted" << fourteen + family + "x"
        << fourteen + family << 22;
    QTest::newRow("a letter with its accent is one character")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted" << fourteen + accented + "x"
        << fourteen + accented << 16;
    // The text is far longer than the limit, and what is kept must be its beginning.
    QTest::newRow("a long paste keeps its beginning")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted"
        << fourteen + grin + QString(100000, QLatin1Char('x')) << fourteen + grin << 16;
    // The line break becomes two blanks and both count: 8 + 2 + 4 letters and blanks, then the
    // emoji as the fifteenth character.
    QTest::newRow("a line break still becomes a blank")
        << "TxtBxRightPlNam" << QString() << 0 << "pasted"
        << "Thirteen\r\nchar" + grin + "x"
        << "Thirteen  char" + grin << 16;
}

// The limit counts what a person sees as one character, and a text too long
// for it is cut between such characters.
void tst_Dialog::aNameIsCutBetweenCharacters() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, caretBack);
    QFETCH(QString, road);
    QFETCH(QString, inserted);
    QFETCH(QString, name);
    QFETCH(int, caret);

    openWithCtrlS();
    auto* nameBox = static_cast<QLineEdit*>(field(box));
    nameBox->setFocus();
    QTRY_VERIFY(nameBox->hasFocus());
    // Taking the focus selects the whole name; the typing or pasting below relies on that to
    // replace it.
    QCOMPARE(nameBox->selectedText(), nameBox->text());
    // A keyboard sends one event per character it types, an emoji included.
    const auto type = [](const QString& keys) {
        // Split by code points, so that both halves of an emoji arrive in one event. An emoji made
        // of several code points would still take several events.
        for (char32_t ch : keys.toUcs4())
            QTest::sendKeyEvent(QTest::Click, Keyboard, Qt::Key_unknown, QString::fromUcs4(&ch, 1),
                                Qt::NoModifier);
    };
    // With nothing to type the selected name is deleted, so that the row starts from an empty box.
    if (typed.isEmpty())
        QTest::keyClick(Keyboard, Qt::Key_Delete);
    type(typed);
    for (int left = 0; left < caretBack; ++left)
        QTest::keyClick(Keyboard, Qt::Key_Left);

    if (road == "typed") {
        type(inserted);
    } else if (road == "committed") {
        // An input method delivers its text in an event of its own, neither as keys nor through
        // the clipboard, so the limit has to hold on this road too.
        QInputMethodEvent commit;
        commit.setCommitString(inserted);
        QApplication::sendEvent(nameBox, &commit);
    } else {
        QGuiApplication::clipboard()->setText(inserted);
        QTest::keyClick(Keyboard, Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(nameBox->text(), name);
    QCOMPARE(nameBox->cursorPosition(), caret);
    // The state and the title of the frame must hold the cut name, not the text as it was sent.
    const bool left = nameBox == dialog().TxtBxLeftPlNam;
    QCOMPARE(left ? state().LeftPlayerName : state().RightPlayerName, name);
    QCOMPARE(dialog().Frame2[left ? 1 : 0]->title(), name);
}

// Qt's own maximum length, which counts in UTF-16 units, is the measure for
// plain letters: the same keys leave the same text, caret, signals and undo.
void tst_Dialog::typingPastTheLimitIsRefusedAsByAMaximumLength() {
    openWithCtrlS();
    // A plain line edit with the text the name box starts with, limited by Qt itself. It is never
    // shown, so its keys are sent to it directly.
    QLineEdit reference(QStringLiteral("Right player"));
    reference.setMaxLength(15);
    QLineEdit* box = dialog().TxtBxRightPlNam;
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    for (QLineEdit* edit : {&reference, box}) {
        edit->selectAll();
        // Exactly 15 letters, blanks and signs, so each key after this is one too many.
        QTest::keyClicks(edit, QStringLiteral("Tom & Jerry and"));
        // Created once the box is full, so that it counts changes from the refused keys alone.
        QSignalSpy changes(edit, &QLineEdit::textChanged);
        QTest::keyClicks(edit, QStringLiteral(" friends"));
        QCOMPARE(changes.size(), 0);
        // Undo shows whether the refused keys left steps behind: if they had, the text after it
        // would differ from that of the reference.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(box->text(), reference.text());
    QCOMPARE(box->cursorPosition(), reference.cursorPosition());
    QCOMPARE(box->isUndoAvailable(), reference.isUndoAvailable());
    QCOMPARE(box->isRedoAvailable(), reference.isRedoAvailable());
}

void tst_Dialog::okAppliesNamesAndTimes() {
    // With logging on, the new game that OK starts writes the header checked at the end.
    fake_->program->options().CheckToLog->setChecked(true);
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    QTRY_VERIFY(dialog().Text2->hasFocus());
    typeInto(dialog().Text2, -1, QStringLiteral("30"));
    QTRY_VERIFY(dialog().Text4->hasFocus());
    typeInto(dialog().Text4, -1, QStringLiteral("45"));
    QTRY_VERIFY(dialog().TxtBxLeftPlNam->hasFocus());
    QTest::keyClicks(dialog().TxtBxLeftPlNam, QStringLiteral("Anna")); // replaces the selection
    dialog().Combo2->setFocus();
    typeInto(dialog().Combo2, -1, QStringLiteral("1"));
    dialog().TxtBxRightPlNam->setFocus();
    // Selects the name without typing; the Delete key then empties the box. An empty name is
    // accepted and is not replaced by the preset.
    typeInto(dialog().TxtBxRightPlNam, -1, QString());
    QTest::keyClick(dialog().TxtBxRightPlNam, Qt::Key_Delete);
    QTest::keyClick(dialog().TxtBxRightPlNam, Qt::Key_Return);

    QCOMPARE(answerer.boxes.size(), 0);
    QVERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(state().LeftTenths, 600 * 30);
    // One hour and 45 minutes are 105 minutes, or 63,000 tenths.
    QCOMPARE(state().RightTenths, 600 * (60 + 45));
    QCOMPARE(state().ZeitnotLimit, qint16(1800));
    QCOMPARE(form().lblMinLeft->text(), QStringLiteral("30"));
    QCOMPARE(form().lblHoursRight->text(), QStringLiteral("1"));
    QCOMPARE(state().LeftPlayerName, QStringLiteral("Anna"));
    QCOMPARE(state().RightPlayerName, QString());
    QCOMPARE(form().LabelLeftName->text(), QStringLiteral("Anna"));
    QCOMPARE(form().LabelNameRight->text(), QString());
    QCOMPARE(fake_->logBytes(), Header); // a new game's
}

void tst_Dialog::cancelKeepsTheEditsForTheNextGame() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    dialog().TxtBxRightPlNam->setFocus();
    typeInto(dialog().TxtBxRightPlNam, -1, QStringLiteral("Boris"));
    dialog().Text4->setFocus();
    typeInto(dialog().Text4, -1, QStringLiteral("75"));
    QCOMPARE(answerer.boxes.size(), 1);
    QTRY_VERIFY(dialog().Text4->hasFocus());

    QTest::keyClick(dialog().Text4, Qt::Key_Escape);
    QCOMPARE(answerer.boxes.size(), 1); // Cancel runs no check
    QVERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    // The state has followed the typing, but the label on the form changes with OK, so it still
    // shows its first text, which is spelt with a capital P.
    QCOMPARE(state().RightPlayerName, QStringLiteral("Boris"));
    QCOMPARE(form().LabelNameRight->text(), QStringLiteral("Right Player"));
    QCOMPARE(state().RightTenths, 3000); // no new game yet

    QTest::mouseClick(form().CommReset, Qt::LeftButton);
    // A reset reads the fields of the hidden dialog as they stand. The 75 that its check refused
    // is used too and gives 45,000 tenths.
    QCOMPARE(state().RightTenths, 600 * 75);
    QCOMPARE(dialog().Text4->text(), QStringLiteral("75"));
}

void tst_Dialog::closeBoxDestroysTheDialog() {
    openWithCtrlS();
    typeInto(dialog().Text2, -1, QStringLiteral("30"));
    dialog().TxtBxLeftPlNam->setFocus();
    typeInto(dialog().TxtBxLeftPlNam, -1, QStringLiteral("Anna"));
    // Turns null when the dialog is deleted, so the test can watch for that without touching a
    // destroyed object.
    const QPointer<Dialog> closed = &dialog();

    closed->close();
    QVERIFY(form().isVisible());
    // Asked of the slot, because dialog() is used below to reach a new one. The slot is empty at
    // once, while the object itself may be deleted later by the event loop, which is why the next
    // check polls.
    QVERIFY(!fake_->program->dialogSlot().exists());
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(state().LeftPlayerName, QStringLiteral("Anna"));

    QTest::mouseClick(form().CommReset, Qt::LeftButton); // creates it afresh
    // The 30 minutes typed before went with the old dialog; the reset used the presets of the new
    // one, 5 minutes.
    QCOMPARE(state().LeftTenths, 3000);
    QCOMPARE(dialog().Text2->text(), QStringLiteral("05"));
    QCOMPARE(dialog().Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(dialog().TxtBxLeftPlNam->text(), QStringLiteral("Left player"));
    QCOMPARE(dialog().TxtBxRightPlNam->text(), QStringLiteral("Right player"));
    // The name outlived the dialog in the game state. The frame of the new dialog shows it, while
    // the name box starts with its preset.
    QCOMPARE(dialog().Frame2[1]->title(), QStringLiteral("Anna"));
    QVERIFY(!dialog().isVisible());

    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QTRY_VERIFY(dialog().Text2->hasFocus());
}

// The window system holds a close box back while a modal box is in front;
// a close asked for all the same must not pull the fields from under the
// check that waits for the box.
void tst_Dialog::closeBoxWaitsForAnOpenMessageBox() {
    openWithCtrlS();
    const QPointer<Dialog> shown = &dialog();
    // The callback asks the dialog to close while a message box is up. It goes through the
    // QPointer, since this dialog, and not one created later, is meant.
    auto answerer = std::make_unique<MessageBoxAnswerer>([&] { shown->close(); });
    shown->Text4->setFocus();
    QTRY_VERIFY(shown->Text4->hasFocus());

    typeInto(shown->Text4, -1, QStringLiteral("x")); // the digit check
    QCOMPARE(answerer->boxes.size(), 1);
    // The check went on after its box and could still write to the field, so the close had not
    // destroyed the dialog.
    QCOMPARE(shown->Text4->text(), QStringLiteral("0"));
    typeInto(shown->Text4, -1, QStringLiteral("75")); // the range check as it is typed
    QCOMPARE(answerer->boxes.size(), 2);
    QTRY_VERIFY(shown->Text4->hasFocus());
    QTest::keyClick(shown->Text4, Qt::Key_Tab); // and on leaving
    QCOMPARE(answerer->boxes.size(), 3);
    QTRY_VERIFY(shown->Text4->hasFocus());
    // The check on leaving selects the text again after its box, another access that needs the
    // field alive.
    QCOMPARE(shown->Text4->selectedText(), QStringLiteral("75"));
    QVERIFY(shown->isVisible());
    QVERIFY(!form().isVisible());

    // Takes the callback away first. With no box open the next close must take effect: the form
    // returns and the dialog is deleted.
    answerer.reset();
    shown->close();
    QVERIFY(form().isVisible());
    QTRY_VERIFY(shown.isNull());
}

QTEST_MAIN(tst_Dialog)
#include "tst_dialog.moc"
