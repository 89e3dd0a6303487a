/*
 * Checks what a new game starts from: times, low-time limit, clock faces, buttons, menu items and
 * log. Values flow one way, from the fields of the two hidden windows through NewGameSetup() into
 * the program state and the faces, so the tests fill the fields, run the set-up and read the other
 * end. Starting the program already performs one set-up, which is why field changes count only
 * after another call or a reset. Each test makes its own FakeProgram, whose wall clock, log and
 * end counter stand in for the real ones.
 */
#include "app/DesignColors.h"
#include "app/Label.h"
#include "app/Twips.h"
#include "clock/Form1.h"
#include "clock/NewGameSetup.h"
#include "options/OptionsDialog.h"
#include "setup/Dialog.h"
#include "support/ActiveWindow.h"
#include "support/FaceCaptions.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Puts a text into a time field as a value left there by earlier editing,
// without running the field's own checks.
void store(QComboBox* combo, const QString& text) {
    // The blocker lasts until the function returns, so later edits of the field emit their signals
    // again.
    const QSignalBlocker blocker(combo);
    combo->setEditText(text);
}

void store(QLineEdit* box, const QString& text) {
    const QSignalBlocker blocker(box);
    box->setText(text);
}

// Only the fixed beginning of the header; what follows "It is " is left uncompared.
const QByteArray Header = "Welcome to Tempovar by Brenwick!\r\nIt is ";

} // namespace

class tst_NewGameSetup : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void timeSettings_data();
    void timeSettings();
    void header_data();
    void header();
    void resetRestoresTheReadyState();
    void resetLogsOneLine_data();
    void resetLogsOneLine();
    void hideTenths();
};

void tst_NewGameSetup::startUp() {
    FakeProgram fake;
    fake.program->start();
    Program& program = *fake.program;
    Form1& form = program.form1();

    QCOMPARE(program.state().LeftPlayerName, QString("Left"));
    QCOMPARE(program.state().RightPlayerName, QString("Right"));
    // Times are kept in tenths of a second: 5 minutes are 5 * 600 = 3000.
    QCOMPARE(program.state().LeftTenths, 3000);
    QCOMPARE(program.state().RightTenths, 3000);
    QCOMPARE(program.state().ZeitnotLimit, qint16(600));
    // The captions run hours, minutes, seconds, tenths; minutes below ten have no leading zero,
    // while seconds have two digits.
    QCOMPARE(faceCaptions(form.side(Side::Left).face), QStringList({"0", "5", "00", "0"}));
    QCOMPARE(faceCaptions(form.side(Side::Right).face), QStringList({"0", "5", "00", "0"}));
    QCOMPARE(form.MovesLeft->text(), QString("0"));
    QCOMPARE(form.MovesRight->text(), QString("0"));
    // The name in the state, the caption on the form and the text in the dialog field all differ,
    // so each is compared on its own.
    QCOMPARE(form.LabelLeftName->text(), QString("Left Player"));
    QCOMPARE(form.LabelNameRight->text(), QString("Right Player"));
    QCOMPARE(form.windowTitle(), QString(" Tempovar"));

    QVERIFY(form.Command1->isEnabled() && form.Command2->isEnabled() && form.CommSet->isEnabled());
    QVERIFY(!form.CommPause->isEnabled() && !form.mnuGamePause->isEnabled());
    QVERIFY(form.mnuGameLeft->isEnabled() && form.mnuGameRight->isEnabled() &&
            form.mnuPref->isEnabled());
    QVERIFY(!form.Timer1->isActive() && !form.Timer2->isActive());
    QVERIFY(!form.Label3->isOpaque() && form.Label3->text().isEmpty());

    // Both windows the set-up reads exist, hidden, with their initial contents.
    QVERIFY(program.dialogSlot().exists() && program.dialog().isHidden());
    QCOMPARE(program.dialog().Frame2[0]->title(), QString("Right"));
    QCOMPARE(program.dialog().Frame2[1]->title(), QString("Left"));
    QCOMPARE(program.dialog().TxtBxLeftPlNam->text(), QString("Left player"));
    QVERIFY(program.optionsSlot().exists() && program.options().isHidden());
    QVERIFY(!program.options().CheckToLog->isChecked());
    QVERIFY(fake.logBytes().isEmpty());

    // The size and the focus below are read only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.centralWidget()->size(), QSize(twipsToPixels(8505), twipsToPixels(4245)));
    QCOMPARE(QApplication::focusWidget(), form.CommSet);
}

void tst_NewGameSetup::timeSettings_data() {
    QTest::addColumn<QStringList>("fields"); // Combo1, Text2, Combo2, Text4
    QTest::addColumn<int>("leftTenths");
    QTest::addColumn<int>("rightTenths");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("leftFace"); // hours, minutes
    QTest::addColumn<QStringList>("rightFace");

    // Left 0:00 becomes the default 3000, right is 20 * 600 = 12000. The left time is below 6000,
    // so the limit is 600 and not 1800.
    QTest::newRow("0:00 counts as 5 minutes")
        << QStringList{"0", "0", "0", "20"} << 3000 << 12000 << 600 << QStringList{"0", "5"}
        << QStringList{"0", "20"};
    // Both sides have exactly 10 * 600 = 6000 tenths. The comparison is strict, so the limit stays
    // at 1800.
    QTest::newRow("10 minutes is not below the limit")
        << QStringList{"0", "10", "0", "10"} << 6000 << 6000 << 1800 << QStringList{"0", "10"}
        << QStringList{"0", "10"};
    // Left is 9 * 600 = 5400, right 2 * 36000 = 72000. There is one limit for both players, and
    // the shorter time decides it.
    QTest::newRow("one short side lowers both")
        << QStringList{"0", "9", "2", "0"} << 5400 << 72000 << 600 << QStringList{"0", "9"}
        << QStringList{"2", "0"};
    // 9 * 36000 + 59 * 600 = 324000 + 35400 = 359400, the largest time a set-up can give.
    QTest::newRow("longest setting") << QStringList{"9", "59", "9", "59"} << 359400 << 359400
                                     << 1800 << QStringList{"9", "59"} << QStringList{"9", "59"};
    // 75 * 600 = 45000, and the face keeps 0 and 75 instead of turning them into 1:15. The right
    // side's "05" loses its zero on the face.
    QTest::newRow("75 minutes used unchanged")
        << QStringList{"0", "75", "0", "05"} << 45000 << 3000 << 600 << QStringList{"0", "75"}
        << QStringList{"0", "5"};
    // 10.5 goes to 10 and 2.5 to 2, giving 6000 and 36000 + 1200 = 37200. Rounding halves up would
    // give 6600 and 37800.
    QTest::newRow("fraction rounds half to even")
        << QStringList{"0", "10.5", "1", "2.5"} << 6000 << 37200 << 1800 << QStringList{"0", "10"}
        << QStringList{"1", "2"};
    // The totals are -5 minutes and -60 + 30 = -30 minutes. Both are raised to 0 and stay there:
    // the 5-minute default is for a total of exactly zero, not for a negative one.
    QTest::newRow("below zero counts as none")
        << QStringList{"0", "-5", "-1", "30"} << 0 << 0 << 600 << QStringList{"0", "0"}
        << QStringList{"0", "0"};
    // 60 - 5 = 55 minutes, or 33000 tenths. A minutes field of -5 can't be shown as typed, so the
    // face is worked out from the total.
    QTest::newRow("a field below zero shows the time the two give")
        << QStringList{"1", "-5", "0", "05"} << 33000 << 3000 << 600 << QStringList{"0", "55"}
        << QStringList{"0", "5"};
    // 32767 minutes lie far beyond 9:59, while 10:00 is 360000 tenths and exceeds it by a single
    // minute; both are cut to 359400.
    QTest::newRow("beyond what a face shows counts as the longest")
        << QStringList{"0", "32767", "10", "0"} << 359400 << 359400 << 1800
        << QStringList{"9", "59"} << QStringList{"9", "59"};
    // 599 minutes are exactly 9:59 and need no cutting; 100 minutes are 60000 tenths and show as
    // 1:40. Two-digit minutes such as 75 stay as typed, three-digit ones do not.
    QTest::newRow("minutes of three digits show as the time they give")
        << QStringList{"0", "599", "0", "100"} << 359400 << 60000 << 1800 << QStringList{"9", "59"}
        << QStringList{"1", "40"};
    // "x" counts as 0 and leaves the one hour, 36000. "abc" and "99999" both count as 0, so the
    // right side is 0:00 and gets the 5-minute default.
    QTest::newRow("no number counts as 0") << QStringList{"1", "x", "abc", "99999"} << 36000 << 3000
                                           << 600 << QStringList{"1", "0"} << QStringList{"0", "5"};
}

void tst_NewGameSetup::timeSettings() {
    QFETCH(QStringList, fields);
    QFETCH(int, leftTenths);
    QFETCH(int, rightTenths);
    QFETCH(int, limit);
    QFETCH(QStringList, leftFace);
    QFETCH(QStringList, rightFace);

    FakeProgram fake;
    fake.program->start();
    Program& program = *fake.program;
    // Stored after start(), whose own set-up has already read the initial fields; the call below
    // is the one that reads these texts.
    store(program.dialog().Combo1, fields[0]);
    store(program.dialog().Text2, fields[1]);
    store(program.dialog().Combo2, fields[2]);
    store(program.dialog().Text4, fields[3]);
    NewGameSetup(program, 0);

    QCOMPARE(program.state().LeftTenths, leftTenths);
    QCOMPARE(program.state().RightTenths, rightTenths);
    QCOMPARE(int(program.state().ZeitnotLimit), limit);
    QCOMPARE(faceCaptions(program.form1().side(Side::Left).face),
             leftFace + QStringList({"00", "0"}));
    QCOMPARE(faceCaptions(program.form1().side(Side::Right).face),
             rightFace + QStringList({"00", "0"}));
}

void tst_NewGameSetup::header_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("logging");
    QTest::addColumn<bool>("written");
    // The header needs both the flag -1 and logging switched on. The row with 1 shows that a flag
    // other than zero is not enough.
    QTest::newRow("-1, logging on") << -1 << true << true;
    QTest::newRow("-1, logging off") << -1 << false << false;
    QTest::newRow("0, logging on") << 0 << true << false;
    QTest::newRow("1, logging on") << 1 << true << false;
}

void tst_NewGameSetup::header() {
    QFETCH(int, flag);
    QFETCH(bool, logging);
    QFETCH(bool, written);

    FakeProgram fake;
    fake.program->start();
    // The box is ticked only after start(), so the first set-up has left the log empty and
    // whatever is found later comes from the call below.
    fake.program->options().CheckToLog->setChecked(logging);
    NewGameSetup(*fake.program, qint16(flag));
    QCOMPARE(fake.logBytes().startsWith(Header), written);
    if (!written)
        QVERIFY(fake.logBytes().isEmpty());
}

void tst_NewGameSetup::resetRestoresTheReadyState() {
    FakeProgram fake;
    fake.program->start();
    Program& program = *fake.program;
    Form1& form = program.form1();
    GameState& state = program.state();

    // A game in its last stage: low-time look on both faces, one flag fallen.
    for (Side side : {Side::Left, Side::Right}) {
        // The face holds pointers to the form's own labels, so changes made through it are changes
        // to the form.
        const ClockFace& face = form.side(side).face;
        face.hours->hide();
        face.colon1->hide();
        for (Label* digits : {face.minutes, face.seconds}) {
            digits->setForeColor(bgr(0x0000FF));
            digits->setBackColor(bgr(0x00FFFF));
        }
        face.colon2->setForeColor(bgr(0x0000FF));
    }
    form.Label4->setOpaque(true);
    form.Label4->setBackColor(bgr(0x000000));
    form.Label4->setText("Over");
    form.Command1->setEnabled(false);
    form.Command2->setEnabled(false);
    form.mnuGameLeft->setEnabled(false);
    form.CommPause->setEnabled(true);
    form.mnuGamePause->setEnabled(true);
    form.CommSet->setEnabled(false);
    form.mnuPref->setEnabled(false);
    form.Timer2->start();
    // State and widgets are set separately, because the test skips the play that would normally
    // change them together. Each value differs from its ready one, so a reset that forgets it is
    // noticed.
    state.GameStarted = True16;
    state.GamePaused = True16;
    state.FirstMovePending = True16;
    state.LeftMoves = 30;
    state.RightMoves = 29;
    form.MovesLeft->setText("30");

    form.CommReset_Click();

    for (Side side : {Side::Left, Side::Right}) {
        const ClockFace& face = form.side(side).face;
        QVERIFY(!face.hours->isHidden() && !face.colon1->isHidden());
        // Left and right have different digit colours, so each label is compared with the colour
        // of its own face.
        QCOMPARE(face.minutes->foreColor(), face.digitColor);
        QCOMPARE(face.seconds->foreColor(), face.digitColor);
        QCOMPARE(face.minutes->backColor(), bgr(0xE0E0E0));
        QCOMPARE(face.seconds->backColor(), bgr(0xE0E0E0));
        QCOMPARE(face.colon2->foreColor(), face.digitColor);
        QVERIFY(!face.overlay->isOpaque());
        QVERIFY(face.overlay->text().isEmpty());
    }
    // The loop compares against digitColor, which would hide a wrong value there; these two lines
    // pin the actual colour of each side.
    QCOMPARE(form.lblMinLeft->foreColor(), bgr(0xFF0000));
    QCOMPARE(form.lblMinRight->foreColor(), bgr(0xC000C0));
    QVERIFY(form.Command1->isEnabled() && form.Command2->isEnabled());
    QVERIFY(form.mnuGameLeft->isEnabled() && form.mnuGameRight->isEnabled());
    QVERIFY(!form.CommPause->isEnabled() && !form.mnuGamePause->isEnabled());
    QVERIFY(form.CommSet->isEnabled() && form.mnuPref->isEnabled());
    // Timer2 was started above, so this shows that the reset stops a running countdown.
    QVERIFY(!form.Timer1->isActive() && !form.Timer2->isActive());
    QCOMPARE(state.GameStarted, False16);
    QCOMPARE(state.GamePaused, False16);
    QCOMPARE(state.FirstMovePending, False16);
    QCOMPARE(state.LeftMoves, qint16(0));
    QCOMPARE(form.MovesLeft->text(), QString("0"));
    QCOMPARE(state.LeftPlayerName, QString("Left"));
}

void tst_NewGameSetup::resetLogsOneLine_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("logging");
    QTest::addColumn<int>("buttonClicks"); // of the Reset button, by that road
    QTest::addColumn<QByteArray>("log");   // after an earlier game's line

    // Written to the log before the reset; finding it still in front shows that the reset appends
    // and doesn't start the file anew.
    const QByteArray earlier = "earlier game\r\n";
    const QByteArray line = "14:05:00 Move 0 Game reset   \r\n";
    QTest::newRow("button, logging off") << "button" << false << 1 << earlier;
    QTest::newRow("button") << "button" << true << 1 << earlier + line;
    // No button click is expected: the menu item and its Ctrl+R reset the game without going
    // through the button, whereas Alt+R does click it.
    QTest::newRow("menu item") << "menu item" << true << 0 << earlier + line;
    QTest::newRow("menu item, logging off") << "menu item" << false << 0 << earlier;
    QTest::newRow("Ctrl+R, the menu item's key") << "Ctrl+R" << true << 0 << earlier + line;
    QTest::newRow("Alt+R, the button's access key") << "Alt+R" << true << 1 << earlier + line;
}

// The Reset button and the "&Reset game" item, by mouse or key: one line
// appended with logging on and no header, the program running on.
void tst_NewGameSetup::resetLogsOneLine() {
    QFETCH(QString, road);
    QFETCH(bool, logging);
    QFETCH(int, buttonClicks);
    QFETCH(QByteArray, log);

    FakeProgram fake;
    // The form has to be the active window, or the key rows would not reach their shortcuts.
    startActive(fake);
    Form1& form = fake.program->form1();
    {
        // The enclosing block closes the file before the reset, so the earlier line is on disk
        // when the program writes its own.
        QFile file(fake.logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier game\r\n");
    }
    fake.program->options().CheckToLog->setChecked(logging);
    // Fixes the stamp that the expected line begins with, 14:05:00.
    fake.wallClock.set(QDateTime(QDate(2002, 1, 25), QTime(14, 5, 0)));
    QSignalSpy resetClicks(form.CommReset, &QPushButton::clicked);

    if (road == "button")
        QTest::mouseClick(form.CommReset, Qt::LeftButton);
    else if (road == "menu item")
        form.mnuFileReset->trigger();
    else
        QTest::keyClick(&form, Qt::Key_R, road == "Ctrl+R" ? Qt::ControlModifier : Qt::AltModifier);
    QCOMPARE(resetClicks.count(), buttonClicks); // an access key's click comes at once
    QCOMPARE(fake.logBytes(), log);
    QVERIFY(form.isVisible());
    QCOMPARE(fake.end.calls, 0);
}

void tst_NewGameSetup::hideTenths() {
    FakeProgram fake;
    fake.program->start();
    Form1& form = fake.program->form1();
    // Both faces' tenths and their separate countdown labels go together; one left out of the
    // set-up would show up here.
    const QList<Label*> tenths{form.lblCountdown1, form.lblCountdown2, form.lblDecSecLeft,
                               form.lblDecSecRight};

    fake.program->options().CheckToHide->setChecked(true);
    for (Label* label : tenths)
        QVERIFY(!label->isHidden()); // only the next new game hides them
    NewGameSetup(*fake.program, 0);
    for (Label* label : tenths)
        QVERIFY(label->isHidden());
    // The way back is tested too: unticking the box must bring the labels back at the next set-up,
    // not merely stop hiding them.
    fake.program->options().CheckToHide->setChecked(false);
    NewGameSetup(*fake.program, 0);
    for (Label* label : tenths)
        QVERIFY(!label->isHidden());
}

QTEST_MAIN(tst_NewGameSetup)
#include "tst_newgamesetup.moc"
