/*
 * Drives the main window through real key events and checks its frame, tab order, access keys and
 * ways of closing. init() starts a new FakeProgram for each row and waits until the form is
 * active, since focus and shortcuts depend on that. The tests then follow the focus with
 * QApplication::focusWidget() and count clicks with signal spies. The fake counts requests to end
 * the program, so a test goes on after one.
 */
#include "clock/Form1.h"
#include "options/OptionsDialog.h"
#include "support/FakePlatform.h"
#include "support/FrameCentre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowIsFixedAndCentred();
    void tabOrderSkipsDisabledButtons_data();
    void tabOrderSkipsDisabledButtons();
    void enterAndSpaceClickTheFocusedButton_data();
    void enterAndSpaceClickTheFocusedButton();
    void accessKeyTakesTheFocusThenClicks_data();
    void accessKeyTakesTheFocusThenClicks();
    void disabledPauseIgnoresItsKeys();
    void closingEndsTheProgram();

private:
    // Owns the program that form_ points into, so form_ is valid only between init() and
    // cleanup().
    std::unique_ptr<FakeProgram> fake_;
    Form1* form_ = nullptr;
};

void tst_MainWindow::init() {
    fake_ = std::make_unique<FakeProgram>();
    fake_->program->start();
    form_ = &fake_->program->form1();
    QApplication::setActiveWindow(form_);
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void tst_MainWindow::cleanup() {
    form_ = nullptr;
    fake_.reset();
}

void tst_MainWindow::windowIsFixedAndCentred() {
    // Equal minimum, maximum and current sizes leave the user nothing to resize.
    QCOMPARE(form_->minimumSize(), form_->size());
    QCOMPARE(form_->maximumSize(), form_->size());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));

    // The frame, which the platform adds once the window is shown, is centred.
    QVERIFY(form_->frameGeometry() != form_->geometry()); // the platform draws a frame
    // Retried, because the window may still be moved after it has been shown. On failure the
    // message gives the remaining offset on each axis.
    QTRY_VERIFY2(frameCentred(*form_), qPrintable(QString("%1,%2 half pixels off")
                                                      .arg(frameOffCentre(*form_).x())
                                                      .arg(frameOffCentre(*form_).y())));
}

void tst_MainWindow::tabOrderSkipsDisabledButtons_data() {
    QTest::addColumn<bool>("pauseEnabled");
    QTest::addColumn<QStringList>("forwards");
    // Four enabled buttons and five Tabs: the fifth returns to Command2, which proves that the
    // ring closes. In the other row five buttons take five Tabs and end on CommSet, where the walk
    // began.
    QTest::newRow("ready: Pause disabled")
        << false << QStringList{"Command2", "Command1", "CommReset", "CommSet", "Command2"};
    QTest::newRow("running: Pause enabled")
        << true << QStringList{"Command2", "Command1", "CommPause", "CommReset", "CommSet"};
}

void tst_MainWindow::tabOrderSkipsDisabledButtons() {
    QFETCH(bool, pauseEnabled);
    QFETCH(QStringList, forwards);

    // A focus on any widget outside this table gives an empty name, so a stray tab stop fails the
    // comparison.
    const QHash<QWidget*, QString> names{{form_->CommSet, "CommSet"},
                                         {form_->Command2, "Command2"},
                                         {form_->Command1, "Command1"},
                                         {form_->CommPause, "CommPause"},
                                         {form_->CommReset, "CommReset"}};
    form_->CommPause->setEnabled(pauseEnabled);
    // The expected lists assume this start: the first Tab leaves CommSet and lands on Command2.
    QCOMPARE(names.value(QApplication::focusWidget()), QString("CommSet"));
    QStringList visited;
    for (int i = 0; i < forwards.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << names.value(QApplication::focusWidget());
    }
    QCOMPARE(visited, forwards);

    // Shift+Tab walks the same ring backwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The focus stands on the last entry, so one step back is the entry before it: CommSet in the
    // first row, CommReset in the second.
    QCOMPARE(names.value(QApplication::focusWidget()), forwards.at(forwards.size() - 2));
}

void tst_MainWindow::enterAndSpaceClickTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_MainWindow::enterAndSpaceClickTheFocusedButton() {
    QFETCH(int, key);
    QSignalSpy resetClicks(form_->CommReset, &QPushButton::clicked);
    // CommSet has the focus when the program starts; this spy catches an Enter that goes there
    // instead of to the focused button.
    QSignalSpy setClicks(form_->CommSet, &QPushButton::clicked);
    form_->CommReset->setFocus();
    QTest::keyClick(form_->CommReset, Qt::Key(key));
    QCOMPARE(resetClicks.count(), 1);
    QCOMPARE(setClicks.count(), 0);
}

void tst_MainWindow::accessKeyTakesTheFocusThenClicks_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus"); // afterwards, where the next Enter goes
    QTest::addColumn<int>("clicks");    // of that button, the key's own included
    // Two clicks on CommReset: one from Alt+R itself and one from the Enter after it. In the Alt+P
    // row the key clicks CommPause, so Command1 gets only the one from Enter.
    QTest::newRow("Alt+R: Enter resets again") << int(Qt::Key_R) << "CommReset" << 2;
    // The pause handler's own move comes after the key's and wins.
    QTest::newRow("Alt+P: Enter resumes") << int(Qt::Key_P) << "Command1" << 1;
}

void tst_MainWindow::accessKeyTakesTheFocusThenClicks() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(int, clicks);
    const QHash<QString, QPushButton*> buttons{{"CommReset", form_->CommReset},
                                               {"Command1", form_->Command1},
                                               {"Command2", form_->Command2}};
    // A running game: the right player's starting push, the left countdown runs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    // The focus must begin on a button that neither row expects at the end, so that the access key
    // is what moves it.
    QCOMPARE(QApplication::focusWidget(), form_->Command2);
    QSignalSpy clicked(buttons[focus], &QPushButton::clicked);
    // Created after the starting push, so that push isn't counted. A count of zero at the end
    // shows that Enter didn't reach the button focused before the access key.
    QSignalSpy pushes(form_->Command2, &QPushButton::clicked);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), buttons[focus]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(pushes.count(), 0);
}

void tst_MainWindow::disabledPauseIgnoresItsKeys() {
    QSignalSpy pauseClicks(form_->CommPause, &QPushButton::clicked);
    QSignalSpy pauseItem(form_->mnuGamePause, &QAction::triggered);
    QTest::keyClick(form_, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(300); // nor later
    QCOMPARE(pauseClicks.count(), 0);
    QCOMPARE(pauseItem.count(), 0);

    // Enabled, each key reaches its control (a pause disables both again).
    for (int key : {int(Qt::AltModifier), int(Qt::ControlModifier)}) {
        form_->CommPause->setEnabled(true);
        form_->mnuGamePause->setEnabled(true);
        QTest::keyClick(form_, Qt::Key_P, Qt::KeyboardModifier(key));
    }
    // One each over the two rounds: Alt+P clicks the button without triggering the menu item, and
    // Ctrl+P triggers the item without clicking the button.
    QCOMPARE(pauseClicks.count(), 1);
    QCOMPARE(pauseItem.count(), 1);
}

void tst_MainWindow::closingEndsTheProgram() {
    // Logging is on so that the empty log at the end means something; with it off the log would be
    // empty anyway.
    fake_->program->options().CheckToLog->setChecked(true);
    QTest::keyClick(form_, Qt::Key_X, Qt::ControlModifier);
    // The count runs on through the test: the shortcut, the menu item and closing the window must
    // each add exactly one.
    QCOMPARE(fake_->end.calls, 1);
    form_->mnuFileExit->trigger();
    QCOMPARE(fake_->end.calls, 2);
    QVERIFY(form_->close());
    QCOMPARE(fake_->end.calls, 3);
    // Nothing is asked and nothing is written on the way out.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(fake_->logBytes().isEmpty());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
