/*
 * Drives the options window inside a complete program running on a fake wall clock and checks what
 * each switch and each way of closing does to the main form, the game state and the log file. A
 * test builds its own program, opens the window through openOptions(), works the controls, then
 * reads the widgets, timers or log bytes. Opening hides the main form; closing shows it again and
 * starts a new game, so effects are checked on both sides of the close. The data-driven tests take
 * their rows from the function of the same name ending in _data.
 */
#include "support/GameDriver.h"

#include "app/Label.h"
#include "app/Twips.h"
#include "clock/Form1.h"
#include "options/OptionsDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

namespace {

// Opens the options from the main window's menu and returns the window the
// user then sees.
OptionsDialog& openOptions(FakeProgram& fake) {
    // The trigger runs its handlers before it returns, and no event loop turns in between, so the
    // window has to be visible by the time the search below starts.
    fake.program->form1().mnuPref->trigger();
    OptionsDialog* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* options = qobject_cast<OptionsDialog*>(window); options && options->isVisible())
            shown = options;
    // A failing QVERIFY leaves the function with a plain return, which cannot be used where a
    // reference must be returned; qFatal ends the run instead.
    if (!shown)
        qFatal("the options window is not shown");
    return *shown;
}

// The labels that the Hide switch governs, the same four before and after Close.
QList<Label*> tenthsLabels(Form1& form) {
    return {form.lblCountdown1, form.lblCountdown2, form.lblDecSecLeft, form.lblDecSecRight};
}

// Whether the frame shows its caption whole.
bool captionFits(const QGroupBox& frame) {
    // The option is filled by hand from the frame's public properties, because the style works out
    // the caption's place from the text, alignment and sub-controls given here. Anything left out
    // would be measured as if the frame did not have it.
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style answers in the frame's own coordinates, hence the comparison with rect(), which
    // starts at 0,0, and not with geometry().
    const QRect caption = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &frame);
    return frame.rect().contains(caption);
}

// What a new game writes at the fake clock's starting time, 25 January 2002, 14:02:55. The date's
// form depends on the default locale set in initTestCase(), and the line ends are CR LF, so the
// log has to be compared as bytes.
const QByteArray Header = "Welcome to Tempovar by Brenwick!\r\nIt is 25.01.02 14:02:55 now\r\n";

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase() before the rest. The
// programs are local to their tests, so the default locale is the one setting the tests share.
class tst_OptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAtItsPlaceWithFocusOnCloseAndIgnoresEsc();
    void closeIsNeverTheDefaultButton_data();
    void closeIsNeverTheDefaultButton();
    void muteIsReadAtOnceDuringARunningGame();
    void hideTakesEffectOnlyAfterClose();
    void loggingStartsWithTheNextEntry();
    void logSwitchShowsNameAndResizes();
    void shownNameIsFormedWhenTheBoxIsSet();
    void closingStartsANewGame_data();
    void closingStartsANewGame();
    void accessKeysTakeEffectInTheirOrder();
    void accessKeyTakesTheFocusToItsBox_data();
    void accessKeyTakesTheFocusToItsBox();
};

void tst_OptionsDialog::initTestCase() {
    // Fixes the general date text of the header lines.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_OptionsDialog::opensAtItsPlaceWithFocusOnCloseAndIgnoresEsc() {
    FakeProgram fake;
    fake.program->start();
    Form1& form = fake.program->form1();
    OptionsDialog& options = openOptions(fake);

    QVERIFY(form.isHidden());
    // The expected place is relative to the primary screen, whose top left corner need not be 0,0
    // on a desktop with several screens.
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(options.frameGeometry().topLeft(),
             origin + QPoint(twipsToPixels(2760), twipsToPixels(3750)));
    // This asks the window for its own focus child, which is known even when the window is not
    // active; QApplication::focusWidget() would need an active window.
    QCOMPARE(options.focusWidget(), options.CloseButton);

    QTest::keyClick(options.focusWidget(), Qt::Key_Escape);
    QVERIFY(options.isVisible());
    QVERIFY(form.isHidden());
}

void tst_OptionsDialog::closeIsNeverTheDefaultButton_data() {
    QTest::addColumn<bool>("logging"); // which shows the log name's box
    QTest::addColumn<int>("tabs");     // from Close
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Without logging there are 5 focus stops and with it 6, each tried with 3 keys: 15 + 18 = 33
    // rows. Both lists end on Close again, so the rows also cover Close after the focus has been
    // round the other controls.
    for (bool logging : {false, true}) {
        // The focus order from Close, with the log name's box while it is shown.
        const QStringList inTabOrder =
            logging ? QStringList{"Close", "Sound", "Logging", "log name", "Hide", "Close"}
                    : QStringList{"Close", "Sound", "Logging", "Hide", "Close"};
        for (int tabs = 0; tabs < inTabOrder.size(); ++tabs)
            for (const auto& [name, key] :
                 {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
                  std::pair{"Esc", Qt::Key_Escape}}) {
                const QString focus = inTabOrder[tabs];
                // The key is stored as int to match the column's type; a value of another type
                // would not fit the column. The last value expects a close just for Return and
                // Enter on Close, for example with 0 tabs or, with logging on, with 5.
                QTest::addRow("%s on %s after %d Tab%s", name, qPrintable(focus), tabs,
                              logging ? ", logging on" : "")
                    << logging << tabs << focus << int(key)
                    << (focus == "Close" && key != Qt::Key_Escape);
            }
    }
}

// Enter presses Close only while Close has the focus, and Esc never does.
void tst_OptionsDialog::closeIsNeverTheDefaultButton() {
    QFETCH(bool, logging);
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    FakeProgram fake;
    fake.program->start();
    Form1& form = fake.program->form1();
    OptionsDialog& options = openOptions(fake);
    QVERIFY(QTest::qWaitForWindowActive(&options));
    // click() from code flips the box without moving the focus, so the count of tabs still starts
    // at Close.
    if (logging)
        options.CheckToLog->click();
    // The rows carry names because the widgets do not exist yet when the data function runs. A
    // name missing here would look up a null pointer and fail the comparison below.
    const QHash<QString, QWidget*> controls{{"Close", options.CloseButton},
                                            {"Sound", options.CheckToMute},
                                            {"Logging", options.CheckToLog},
                                            {"log name", options.txtLogFilePath},
                                            {"Hide", options.CheckToHide}};
    // The focus widget is read anew for each Tab, as every key has to go to the control that the
    // last one reached. This is why the window must be active first.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused, controls[focus]);

    // No default frame on Close, wherever the focus is and wherever it was.
    QVERIFY(!options.CloseButton->isDefault());
    // Stands in for a running countdown. Opening the window does not start one, so without this
    // line the timer check after the key could not tell a new game from no effect.
    form.Timer1->start();
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(options.isHidden(), closes);
    QCOMPARE(form.isVisible(), closes);
    QCOMPARE(form.Timer1->isActive(), !closes); // Close starts a new game
    // Return, Enter or Esc on the Logging box must not flip it either.
    QCOMPARE(options.CheckToLog->isChecked(), logging);
}

void tst_OptionsDialog::muteIsReadAtOnceDuringARunningGame() {
    GameDriver game;
    Form1& form = game.form();
    form.Command1_Click(); // the left countdown runs; in the first move Options can be opened
    // From the full 300 seconds this leaves 55 on the left clock.
    game.pass(245'000);    // into low time, a warning each whole second
    OptionsDialog& shown = openOptions(game.fake);

    for (bool muted : {true, false}) {
        // The first click checks the box and the second clears it, in step with the loop's values.
        shown.CheckToMute->click();
        // Cleared after the click and before time moves on, so the list holds what the following
        // second brings: one warning, or none when muted.
        game.cues().clear();
        game.pass(1000); // the next warning, before any Close
        QCOMPARE(game.cues(), muted ? QStringList{} : QStringList{"ZEITNOT"});
        QVERIFY(form.Timer1->isActive());
        QVERIFY(form.isHidden());
    }
}

void tst_OptionsDialog::hideTakesEffectOnlyAfterClose() {
    FakeProgram fake;
    fake.program->start();
    Form1& form = fake.program->form1();

    // The second round starts with the box checked and the labels hidden, and its click clears the
    // box again. Both directions must therefore wait for Close.
    for (bool hidden : {true, false}) {
        OptionsDialog& options = openOptions(fake);
        options.CheckToHide->click();
        // isHidden() tells whether the label itself was hidden. isVisible() would be false for all
        // four here, simply because the form around them is hidden while the options are open.
        for (Label* label : tenthsLabels(form))
            QCOMPARE(label->isHidden(), !hidden);
        options.CloseButton->click();
        for (Label* label : tenthsLabels(form))
            QCOMPARE(label->isHidden(), hidden);
    }
}

void tst_OptionsDialog::loggingStartsWithTheNextEntry() {
    FakeProgram fake;
    fake.program->start();
    Form1& form = fake.program->form1();
    // A reset with logging off, to show that it leaves no file and that its entry is not written
    // later, once logging is on.
    form.CommReset_Click();
    QVERIFY(!QFile::exists(fake.logPath()));

    OptionsDialog& options = openOptions(fake);
    options.CheckToLog->click();
    QVERIFY(!QFile::exists(fake.logPath())); // the click itself writes nothing

    // Five seconds after 14:02:55 gives the 14:03:00 in the expected line, which proves that the
    // entry comes from the second reset.
    fake.wallClock.advanceSecs(5);
    form.CommReset_Click();
    const QByteArray resetLine = "14:03:00 Move 0 Game reset   \r\n";
    QCOMPARE(fake.logBytes(), resetLine);

    options.CheckToLog->click();
    // With logging off again, this reset must leave the file byte for byte as it was.
    form.CommReset_Click();
    QCOMPARE(fake.logBytes(), resetLine);
}

void tst_OptionsDialog::logSwitchShowsNameAndResizes() {
    FakeProgram fake;
    fake.program->start();
    OptionsDialog& options = openOptions(fake);
    QVERIFY(options.txtLogFilePath->isHidden());

    options.CheckToLog->click();
    QVERIFY(!options.txtLogFilePath->isHidden());
    QVERIFY(!options.FrameGameOpt->isHidden());
    // The name is built from month and day without leading zeros: 25 January gives 1 and 25.
    QCOMPARE(options.txtLogFilePath->text(), QStringLiteral("vemk125.txt"));
    QCOMPARE(options.frameGeometry().height(), twipsToPixels(2490));
    QVERIFY(options.rect().contains(options.FrameGameOpt->geometry()));
    QVERIFY(captionFits(*options.FrameGameOpt));
    // The height without the window frame, kept to compare with the height after the switch goes
    // off.
    const int shownHeight = options.height();

    options.CheckToLog->click();
    QVERIFY(options.txtLogFilePath->isHidden());
    QVERIFY(options.FrameGameOpt->isHidden());
    // The box keeps its text while hidden.
    QCOMPARE(options.txtLogFilePath->text(), QStringLiteral("vemk125.txt"));
    QCOMPARE(options.frameGeometry().height(), twipsToPixels(1815));
    // Each height is converted before subtracting, so any rounding matches that of the two sizes;
    // converting the difference of 675 twips could be a pixel off.
    QCOMPARE(shownHeight - options.height(), twipsToPixels(2490) - twipsToPixels(1815));
    QVERIFY(options.rect().contains(options.Frame1->geometry()));

    QVERIFY(!QFile::exists(fake.logPath()));
}

void tst_OptionsDialog::shownNameIsFormedWhenTheBoxIsSet() {
    FakeProgram fake;
    // Set before start(), ten seconds before midnight on 5 March, so the shown name is built from
    // 3 and 5.
    fake.wallClock.set(QDateTime(QDate(2002, 3, 5), QTime(23, 59, 50)));
    fake.program->start();
    OptionsDialog& options = openOptions(fake);
    options.CheckToLog->click();
    QCOMPARE(options.txtLogFilePath->text(), QStringLiteral("vemk35.txt"));

    fake.wallClock.advanceSecs(20); // past midnight: 6 March
    options.CloseButton->click();
    // The new game's header goes to the file of the day on which it is written, not to the file
    // named in the box.
    QVERIFY(QFile::exists(QDir(fake.logDir.path()).filePath(QStringLiteral("vemk36.txt"))));
    QVERIFY(!QFile::exists(QDir(fake.logDir.path()).filePath(QStringLiteral("vemk35.txt"))));

    // The returned reference is not needed, as the window is reused and options still refers to
    // it. Reopening does not form the name again.
    openOptions(fake);
    QCOMPARE(options.txtLogFilePath->text(), QStringLiteral("vemk35.txt"));
    QCOMPARE(options.OptLogFileName, QStringLiteral("vemk35.txt"));
    // This click turns logging off and leaves the old name; the next one turns it on and forms the
    // name from the current date, 6 March.
    options.CheckToLog->click();
    QCOMPARE(options.txtLogFilePath->text(), QStringLiteral("vemk35.txt"));
    options.CheckToLog->click();
    QCOMPARE(options.txtLogFilePath->text(), QStringLiteral("vemk36.txt"));
    QCOMPARE(options.OptLogFileName, QStringLiteral("vemk36.txt"));
}

// The ways in which a user can close the window; closingStartsANewGame() expects the same outcome
// from each.
enum class CloseRoad { Button, EnterOnFocusedButton, CloseBox };

void tst_OptionsDialog::closingStartsANewGame_data() {
    QTest::addColumn<CloseRoad>("road");
    QTest::addColumn<bool>("logging");
    QTest::addColumn<QByteArray>("log");

    // Text already in the file must survive: with logging on the header is added after it, with
    // logging off nothing is.
    const QByteArray earlier = "earlier game\r\n";
    QTest::newRow("Close, logging on") << CloseRoad::Button << true << earlier + Header;
    QTest::newRow("Enter, logging on")
        << CloseRoad::EnterOnFocusedButton << true << earlier + Header;
    QTest::newRow("close box, logging on") << CloseRoad::CloseBox << true << earlier + Header;
    QTest::newRow("Close, logging off") << CloseRoad::Button << false << earlier;
    QTest::newRow("close box, logging off") << CloseRoad::CloseBox << false << earlier;
}

void tst_OptionsDialog::closingStartsANewGame() {
    QFETCH(CloseRoad, road);
    QFETCH(bool, logging);
    QFETCH(QByteArray, log);

    FakeProgram fake;
    fake.program->start();
    Form1& form = fake.program->form1();
    GameState& state = fake.program->state();
    {
        // The inner block ends the file object's life, which flushes and closes it before the
        // program writes to the same path.
        QFile file(fake.logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier game\r\n");
    }

    OptionsDialog& options = openOptions(fake);
    if (logging)
        options.CheckToLog->click();
    // A game in progress, which Close ends.
    form.Timer2->start();
    // Values that a fresh game does not have (3000 and 0), so the reset can be seen. The label is
    // set separately because changing the state directly does not redraw it.
    state.RightTenths = 1234;
    state.LeftMoves = 4;
    form.MovesLeft->setText(QStringLiteral("4"));

    switch (road) {
    case CloseRoad::Button:
        options.CloseButton->click();
        break;
    case CloseRoad::EnterOnFocusedButton:
        QTest::keyClick(options.focusWidget(), Qt::Key_Return);
        break;
    case CloseRoad::CloseBox:
        // close() sends the window the same close event as its title bar button, and returns true
        // when the event is accepted.
        QVERIFY(options.close());
        break;
    }

    QVERIFY(form.isVisible());
    QVERIFY(options.isHidden());
    QVERIFY(!form.Timer2->isActive());
    QCOMPARE(state.RightTenths, 3000);
    QCOMPARE(state.LeftMoves, qint16(0));
    QCOMPARE(form.MovesLeft->text(), QStringLiteral("0"));
    QCOMPARE(fake.logBytes(), log);

    // The window and its switches live on for the next opening.
    QCOMPARE(&openOptions(fake), &options);
    QCOMPARE(options.CheckToLog->isChecked(), logging);
}

void tst_OptionsDialog::accessKeysTakeEffectInTheirOrder() {
    // Alt+L then Alt+C typed at once: logging is on before Close starts the
    // new game, so the game's header is written.
    FakeProgram fake;
    fake.program->start();
    OptionsDialog& options = openOptions(fake);
    // Keyboard focus and window shortcuts depend on the active window, so the test waits for
    // activation before it types.
    QApplication::setActiveWindow(&options);
    QVERIFY(QTest::qWaitForWindowActive(&options));
    QTest::keyClick(&options, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(&options, Qt::Key_C, Qt::AltModifier);
    QVERIFY(options.CheckToLog->isChecked());
    QVERIFY(options.isHidden());
    // The file holds exactly one header, so the new game was logged once and nothing went before
    // it.
    QCOMPARE(fake.logBytes(), Header);
}

void tst_OptionsDialog::accessKeyTakesTheFocusToItsBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "CheckToMute";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "CheckToLog";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "CheckToHide";
}

// As a click of the mouse on the box: the focus moves to it, then it flips.
void tst_OptionsDialog::accessKeyTakesTheFocusToItsBox() {
    QFETCH(int, key);
    QFETCH(QString, box);
    FakeProgram fake;
    fake.program->start();
    OptionsDialog& options = openOptions(fake);
    QApplication::setActiveWindow(&options);
    QVERIFY(QTest::qWaitForWindowActive(&options));
    const QHash<QString, QCheckBox*> boxes{{"CheckToMute", options.CheckToMute},
                                           {"CheckToLog", options.CheckToLog},
                                           {"CheckToHide", options.CheckToHide}};
    // The starting point matters: the first key press must really move the focus, from Close to
    // the box.
    QCOMPARE(QApplication::focusWidget(), options.CloseButton);

    // The second press arrives while the box already has the focus; it must flip the box back and
    // leave the focus there.
    for (bool checked : {true, false}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), boxes[box]);
        QCOMPARE(boxes[box]->isChecked(), checked);
    }
    QVERIFY(options.isVisible());
}

// The test class is defined in a source file, so the moc output has to be included after it.
QTEST_MAIN(tst_OptionsDialog)
#include "tst_optionsdialog.moc"
