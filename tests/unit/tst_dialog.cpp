#include "app/Label.h"
#include "clock/Form1.h"
#include "setup/Dialog.h"
#include "support/FakePlatform.h"
#include "support/FrameCentre.h"
#include "support/MessageBoxAnswerer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlSOpensTheDialogAndLeavesThePushButtons();
    void keepsOnePlaceFromItsCreation();
    void setButtonEnablesBothPushButtons();
    void typing_data();
    void typing();
    void hoursAreReportedOnLeaving();
    void tabVisitsTheControlsInTheirOrder();
    void accessKeysChooseCancelAndOk();
    void aFailedCheckKeepsTheFocusWhateverTheRoad();
    void aPassedCheckLetsTheFocusGoWhereTheUserSentIt();
    void aChecksOwnMoveSetsOffNoOtherCheck();
    void namesFollowTheBoxesAndAClickSelectsAName();
    void okAppliesNamesAndTimes();
    void cancelKeepsTheEditsForTheNextGame();
    void closeBoxDestroysTheDialog();
    void closeBoxWaitsForAnOpenMessageBox();

private:
    Form1& form() { return fake_->program->form1(); }
    Dialog& dialog() { return fake_->program->dialog(); }
    GameState& state() { return fake_->program->state(); }
    void openWithCtrlS();
    void typeInto(QWidget* field, int cursor, const QString& keys);

    std::unique_ptr<FakeProgram> fake_;
};

void DialogTest::init() {
    fake_ = std::make_unique<FakeProgram>();
    fake_->program->start();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void DialogTest::cleanup() {
    fake_.reset();
}

void DialogTest::openWithCtrlS() {
    QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialog().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
}

// Types keys into a field, the caret first put at `cursor` (-1: all selected).
void DialogTest::typeInto(QWidget* field, int cursor, const QString& keys) {
    auto* box = qobject_cast<QLineEdit*>(field);
    if (!box)
        box = static_cast<QComboBox*>(field)->lineEdit();
    if (cursor < 0)
        box->selectAll();
    else
        box->setCursorPosition(cursor);
    QTest::keyClicks(field, keys);
}

void DialogTest::ctrlSOpensTheDialogAndLeavesThePushButtons() {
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
    QCOMPARE(dialog().Frame2[1]->title(), QStringLiteral("Left"));
    QCOMPARE(dialog().Frame2[0]->title(), QStringLiteral("Right"));
    QTRY_VERIFY(dialog().Text2->hasFocus());

    QVERIFY(!form().Command1->isEnabled());
    QVERIFY(form().Command2->isEnabled());
    QVERIFY(form().Timer1->isActive());
}

void DialogTest::keepsOnePlaceFromItsCreation() {
    openWithCtrlS();
    QTRY_VERIFY(FrameCentred(dialog()));
    const QRect first = dialog().frameGeometry();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QCOMPARE(dialog().frameGeometry(), first);

    // Moved through the window system, as the user drags it: it is not
    // centred again at its next showing.
    const QPoint moved = first.topLeft() + QPoint(-40, 30);
    dialog().windowHandle()->setFramePosition(moved);
    QTRY_COMPARE(dialog().frameGeometry().topLeft(), moved);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QCOMPARE(dialog().frameGeometry().topLeft(), moved);
}

void DialogTest::setButtonEnablesBothPushButtons() {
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
    dialog().CancelButton->setFocus();
    QTest::keyClick(dialog().CancelButton, Qt::Key_Return);
    QVERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QVERIFY(form().Command1->isEnabled());
    QVERIFY(form().Timer1->isActive());
}

void DialogTest::typing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor"); // -1: the whole text selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted"); // afterwards, by Ctrl+V
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // of the one message box, empty for none
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("selected"); // in the focused box afterwards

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
    QTest::newRow("more than 16 bits pasted") << "Text4" << -1 << ""
                                              << "12345678"
                                              << "12345678"
                                              << " Wrong Minute Input"
                                              << "Enter any number between 0 and 59"
                                              << "Text4"
                                              << "12345678";
    QTest::newRow("the last character deleted") << "Text2" << 2 << "\b\b"
                                                << ""
                                                << "0"
                                                << " Wrong input"
                                                << "Write numbers only! Please re-enter"
                                                << "Text2"
                                                << "0";
    QTest::newRow("one digit is not tested while typed") << "Text4" << -1 << "9"
                                                         << ""
                                                         << "9"
                                                         << ""
                                                         << ""
                                                         << "Text4"
                                                         << "";
}

void DialogTest::typing() {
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
    QTRY_VERIFY(boxes[focus]->hasFocus());
    if (!selected.isEmpty())
        QCOMPARE(boxes[focus]->selectedText(), selected);
}

void DialogTest::hoursAreReportedOnLeaving() {
    openWithCtrlS();
    dialog().Combo1->setFocus();
    QTRY_VERIFY(dialog().Combo1->hasFocus());
    MessageBoxAnswerer answerer;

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
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[1].text, QStringLiteral("Numbers only! Please select from the list"));
    QCOMPARE(dialog().Combo2->currentText(), QStringLiteral("0"));
}

void DialogTest::tabVisitsTheControlsInTheirOrder() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    const QList<QWidget*> order{dialog().Text2,          dialog().Text4,
                                dialog().Combo1,         dialog().Combo2,
                                dialog().TxtBxLeftPlNam, dialog().TxtBxRightPlNam,
                                dialog().OKButton,       dialog().CancelButton};
    QTRY_VERIFY(dialog().Text2->hasFocus());
    // A passed check's own move of the focus gives way to the Tab key's.
    for (int step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[step % order.size()]);
    }
    for (int step = order.size() - 1; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order[step]);
    }
    QCOMPARE(answerer.boxes.size(), 0);
}

void DialogTest::accessKeysChooseCancelAndOk() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    typeInto(dialog().Text2, -1, QStringLiteral("30"));
    QTRY_VERIFY(dialog().Text4->hasFocus());
    QTest::keyClick(dialog().Text4, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(state().LeftTenths, 3000);

    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(state().LeftTenths, 600 * 30);
    QCOMPARE(answerer.boxes.size(), 0);
}

void DialogTest::aFailedCheckKeepsTheFocusWhateverTheRoad() {
    openWithCtrlS();
    // Two fields out of range: leaving the one must not set off the other's check.
    dialog().Combo1->setEditText(QStringLiteral("12"));
    dialog().Text4->setFocus();
    QTRY_VERIFY(dialog().Text4->hasFocus());
    MessageBoxAnswerer answerer;
    typeInto(dialog().Text4, -1, QStringLiteral("75"));
    QCOMPARE(answerer.boxes.size(), 1);
    QTRY_VERIFY(dialog().Text4->hasFocus());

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
    QVERIFY(!dialog().Combo2->view()->isVisible());
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QCOMPARE(answerer.boxes.size(), 5);
    QTest::qWait(20);
    QVERIFY(dialog().Text4->hasFocus());
    QVERIFY(!dialog().TxtBxRightPlNam->hasSelectedText());
    // Nor does a right click bring up the other control's menu.
    QTRY_VERIFY(dialog().isActiveWindow());
    const QPoint onName = dialog().TxtBxRightPlNam->mapTo(&dialog(), QPoint(10, 10));
    QTest::mouseClick(dialog().windowHandle(), Qt::RightButton, {}, onName);
    QCOMPARE(answerer.boxes.size(), 6);
    QTest::qWait(20);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(dialog().Text4->hasFocus());
    for (const AnsweredBox& box : answerer.boxes)
        QCOMPARE(box.text, QStringLiteral("Enter any number between 0 and 59"));
}

void DialogTest::aPassedCheckLetsTheFocusGoWhereTheUserSentIt() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    dialog().Text4->setFocus();
    QTRY_VERIFY(dialog().Text4->hasFocus());
    QTest::keyClick(dialog().Text4, Qt::Key_Tab);
    QTRY_VERIFY(dialog().Combo1->hasFocus());

    dialog().Text2->setFocus();
    QTRY_VERIFY(dialog().Text2->hasFocus());
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QTRY_VERIFY(dialog().TxtBxRightPlNam->hasFocus());
    QCOMPARE(answerer.boxes.size(), 0);
}

void DialogTest::aChecksOwnMoveSetsOffNoOtherCheck() {
    openWithCtrlS();
    MessageBoxAnswerer answerer;
    dialog().Text4->setFocus();
    QTRY_VERIFY(dialog().Text4->hasFocus());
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
    QCOMPARE(answerer.boxes.size(), 1);
}

void DialogTest::namesFollowTheBoxesAndAClickSelectsAName() {
    openWithCtrlS();
    QTest::mouseClick(dialog().TxtBxRightPlNam, Qt::LeftButton);
    QTRY_COMPARE(dialog().TxtBxRightPlNam->selectedText(), QStringLiteral("Right player"));
    QTest::keyClicks(dialog().TxtBxRightPlNam, QStringLiteral("Tom & Jerry"));
    QCOMPARE(state().RightPlayerName, QStringLiteral("Tom & Jerry"));
    QCOMPARE(dialog().Frame2[0]->title(), QStringLiteral("Tom && Jerry")); // shown as typed

    QTest::keyClicks(dialog().TxtBxRightPlNam, QStringLiteral(" and friends")); // 15 at most
    QCOMPARE(dialog().TxtBxRightPlNam->text(), QStringLiteral("Tom & Jerry and"));

    // A name stays on one line, as the log lines it goes into.
    dialog().TxtBxRightPlNam->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ann\r\nBob\tC"));
    QTest::keyClick(dialog().TxtBxRightPlNam, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(state().RightPlayerName, QStringLiteral("Ann  Bob C"));
    QCOMPARE(dialog().Frame2[0]->title(), QStringLiteral("Ann  Bob C"));
}

void DialogTest::okAppliesNamesAndTimes() {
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
    typeInto(dialog().TxtBxRightPlNam, -1, QString());
    QTest::keyClick(dialog().TxtBxRightPlNam, Qt::Key_Delete);
    QTest::keyClick(dialog().TxtBxRightPlNam, Qt::Key_Return);

    QCOMPARE(answerer.boxes.size(), 0);
    QVERIFY(!dialog().isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(state().LeftTenths, 600 * 30);
    QCOMPARE(state().RightTenths, 600 * (60 + 45));
    QCOMPARE(state().ZeitnotLimit, qint16(1800));
    QCOMPARE(form().lblMinLeft->text(), QStringLiteral("30"));
    QCOMPARE(form().lblHoursRight->text(), QStringLiteral("1"));
    QCOMPARE(state().LeftPlayerName, QStringLiteral("Anna"));
    QCOMPARE(state().RightPlayerName, QString());
    QCOMPARE(form().LabelLeftName->text(), QStringLiteral("Anna"));
    QCOMPARE(form().LabelNameRight->text(), QString());
}

void DialogTest::cancelKeepsTheEditsForTheNextGame() {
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
    QCOMPARE(state().RightPlayerName, QStringLiteral("Boris"));
    QCOMPARE(form().LabelNameRight->text(), QStringLiteral("Right Player"));
    QCOMPARE(state().RightTenths, 3000); // no new game yet

    QTest::mouseClick(form().CommReset, Qt::LeftButton);
    QCOMPARE(state().RightTenths, 600 * 75);
    QCOMPARE(dialog().Text4->text(), QStringLiteral("75"));
}

void DialogTest::closeBoxDestroysTheDialog() {
    openWithCtrlS();
    typeInto(dialog().Text2, -1, QStringLiteral("30"));
    dialog().TxtBxLeftPlNam->setFocus();
    typeInto(dialog().TxtBxLeftPlNam, -1, QStringLiteral("Anna"));
    const QPointer<Dialog> closed = &dialog();

    closed->close();
    QVERIFY(form().isVisible());
    QVERIFY(!fake_->program->dialogSlot().exists());
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(state().LeftPlayerName, QStringLiteral("Anna"));

    QTest::mouseClick(form().CommReset, Qt::LeftButton); // creates it afresh
    QCOMPARE(state().LeftTenths, 3000);
    QCOMPARE(dialog().Text2->text(), QStringLiteral("05"));
    QCOMPARE(dialog().Combo1->currentText(), QStringLiteral("0"));
    QCOMPARE(dialog().TxtBxLeftPlNam->text(), QStringLiteral("Left player"));
    QCOMPARE(dialog().TxtBxRightPlNam->text(), QStringLiteral("Right player"));
    QCOMPARE(dialog().Frame2[1]->title(), QStringLiteral("Anna"));
    QVERIFY(!dialog().isVisible());

    QVERIFY(QTest::qWaitForWindowActive(&form()));
    openWithCtrlS();
    QTRY_VERIFY(dialog().Text2->hasFocus());
}

// The window system holds a close box back while a modal box is in front;
// a close asked for all the same must not pull the fields from under the
// check that waits for the box.
void DialogTest::closeBoxWaitsForAnOpenMessageBox() {
    openWithCtrlS();
    const QPointer<Dialog> shown = &dialog();
    auto answerer = std::make_unique<MessageBoxAnswerer>([&] { shown->close(); });
    shown->Text4->setFocus();
    QTRY_VERIFY(shown->Text4->hasFocus());

    typeInto(shown->Text4, -1, QStringLiteral("x")); // the digit check
    QCOMPARE(answerer->boxes.size(), 1);
    QCOMPARE(shown->Text4->text(), QStringLiteral("0"));
    typeInto(shown->Text4, -1, QStringLiteral("75")); // the range check as it is typed
    QCOMPARE(answerer->boxes.size(), 2);
    QTRY_VERIFY(shown->Text4->hasFocus());
    QTest::keyClick(shown->Text4, Qt::Key_Tab); // and on leaving
    QCOMPARE(answerer->boxes.size(), 3);
    QTRY_VERIFY(shown->Text4->hasFocus());
    QCOMPARE(shown->Text4->selectedText(), QStringLiteral("75"));
    QVERIFY(shown->isVisible());
    QVERIFY(!form().isVisible());

    answerer.reset();
    shown->close();
    QVERIFY(form().isVisible());
    QTRY_VERIFY(shown.isNull());
}

QTEST_MAIN(DialogTest)
#include "tst_dialog.moc"
