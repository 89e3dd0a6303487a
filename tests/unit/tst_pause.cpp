/*
 * Checks pausing and resuming a game by driving the main form's buttons and keys while a fake
 * clock moves on. Pausing stops both timers and leaves enabled just the start button of the
 * interrupted side, with the focus on it, so that pushing it resumes the same countdown. The tests
 * follow this through the game state, the controls, the cues played and the log lines. Log times
 * count from 14:02:55, and a side starts with 3000 tenths, which is five minutes.
 */
#include "support/GameDriver.h"

#include "app/Label.h"

#include <QAction>
#include <QPushButton>

// Each test makes its own GameDriver, so clock, log and cues start afresh.
class tst_Pause : public QObject {
    Q_OBJECT
private slots:
    void pauseLeavesOnlyTheInterruptedCountdown_data();
    void pauseLeavesOnlyTheInterruptedCountdown();
    void resumeRunsOnFromWhereItStopped();
    void pauseLineCarriesLargerCount_data();
    void pauseLineCarriesLargerCount();
    void pauseInFirstMoveLeavesSettingsUnlocked();
    void pauseRoads_data();
    void pauseRoads();
};

void tst_Pause::pauseLeavesOnlyTheInterruptedCountdown_data() {
    QTest::addColumn<Side>("running");
    QTest::addColumn<bool>("muted");
    QTest::newRow("left countdown") << Side::Left << false;
    QTest::newRow("right countdown") << Side::Right << false;
    // Muting must silence the pause cue and change nothing else, so this row repeats the first
    // one's checks.
    QTest::newRow("left countdown, muted") << Side::Left << true;
}

void tst_Pause::pauseLeavesOnlyTheInterruptedCountdown() {
    QFETCH(Side, running);
    QFETCH(bool, muted);
    GameDriver game;
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    Form1& form = game.form();
    game.setMuted(muted);
    // The player on the other side pushes to start this side's countdown.
    running == Side::Left ? form.Command1_Click() : form.Command2_Click();
    game.pass(2000);
    // Drops the cues of the start, so the list checked below holds only what the pause itself
    // plays.
    game.cues().clear();

    form.CommPause_Click();

    QCOMPARE(game.state().GamePaused, True16);
    QCOMPARE(game.state().GameStarted, False16);
    QCOMPARE(game.state().FirstMovePending, False16);
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    // The same side's button is left enabled, not the opponent's: a resume continues the
    // interrupted move and does not pass the turn.
    QVERIFY(form.side(running).startButton->isEnabled());
    QVERIFY(form.side(running).startItem->isEnabled());
    QVERIFY(!form.side(opposite(running)).startButton->isEnabled());
    QVERIFY(!form.side(opposite(running)).startItem->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form.side(running).startButton);
    QVERIFY(!form.CommPause->isEnabled());
    QVERIFY(!form.mnuGamePause->isEnabled());
    QCOMPARE(game.cues(), muted ? QStringList{} : QStringList{"ZEITNOT"});
    const qint32 stoppedAt = tenthsOf(game.state(), running);
    // A whole minute passes while paused, far more than a timer tick, so a countdown still running
    // would show up in the tenths.
    game.pass(60000);
    QCOMPARE(tenthsOf(game.state(), running), stoppedAt);
    // Two seconds off 5:00 leaves 4:58, and the face still shows its seconds part.
    QCOMPARE(form.side(running).face.seconds->text(), QStringLiteral("58"));
}

void tst_Pause::resumeRunsOnFromWhereItStopped() {
    GameDriver game;
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    game.pass(10000);
    form.Command2_Click();
    game.pass(10000);
    form.Command1_Click(); // the left player is on move
    game.pass(1250);
    form.CommPause_Click();
    game.pass(30000);
    // Works because the pause put the focus on the left side's start button; Return goes to
    // whatever has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(game.state().GamePaused, False16);
    QCOMPARE(game.state().GameStarted, True16);
    QCOMPARE(game.state().LeftMoves, 1);
    QCOMPARE(game.state().RightMoves, 1);
    QVERIFY(form.Timer1->isActive());
    QVERIFY(form.CommPause->isEnabled());
    QVERIFY(form.mnuGamePause->isEnabled());
    // After the resume, the button that ends the left player's move has the focus, as in play
    // without a pause.
    QCOMPARE(QApplication::focusWidget(), form.Command2);
    // The half tenth run before the pause counts with the time after it.
    game.pass(50);
    // The first 10 seconds took 100 tenths. The 1.25 seconds before the pause and 0.05 after it
    // make 1.3 seconds, so 13 more; if the half tenth were lost at the pause, it would be 12.
    QCOMPARE(game.state().LeftTenths, 3000 - 100 - 13);
    game.pass(4950);
    form.Command2_Click();
    QCOMPARE(game.state().LeftMoves, 2);
    // The clock reads 14:03:16 after 21.25 seconds of play, 14:03:46 after the 30 of the pause and
    // 14:03:51 after 5 more. The move's own time is 1.25 + 5 = 6.25 seconds, shown as 0:6, so the
    // pause is not counted in it.
    QVERIFY(game.fake.logBytes().endsWith("14:03:16 Move 1 Game paused  \r\n"
                                          "14:03:46 Move 1 Game resumed  \r\n"
                                          "14:03:51 Move 2 Left moves 0:6 elapsed\r\n"));
}

void tst_Pause::pauseLineCarriesLargerCount_data() {
    QTest::addColumn<Side>("firstOnMove"); // whose countdown the starting push starts
    QTest::addColumn<int>("pushes");       // after the starting push
    QTest::addColumn<int>("moveNo");
    QTest::newRow("first move, 0 and 0") << Side::Left << 0 << 0;
    // After Command1 starts the left clock, the five pushes alternate from Command2 on: three
    // complete left moves and two complete right ones, so the larger count is 3.
    QTest::newRow("left 3, right 2") << Side::Left << 5 << 3;
    QTest::newRow("left 4, right 4") << Side::Left << 8 << 4;
    // The mirror of the 3 and 2 case, so that a line taking just the left count would give 2 and
    // fail.
    QTest::newRow("right 3, left 2") << Side::Right << 5 << 3;
}

void tst_Pause::pauseLineCarriesLargerCount() {
    QFETCH(Side, firstOnMove);
    QFETCH(int, pushes);
    QFETCH(int, moveNo);
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    // Each push starts a countdown: Command1 the left one, Command2 the right one.
    Side onMove = firstOnMove;
    // Runs pushes + 1 times, since the starting push is included; with 0 pushes a countdown runs
    // but no move is complete.
    for (int push = 0; push <= pushes; ++push) {
        onMove == Side::Left ? form.Command1_Click() : form.Command2_Click();
        onMove = opposite(onMove);
    }
    game.jump(4000);
    form.CommPause_Click();
    // The line must carry the time of the pause, four seconds after the start, and still be the
    // last one seven seconds later.
    game.jump(7000);
    QVERIFY(game.fake.logBytes().endsWith(
        QStringLiteral("14:02:59 Move %1 Game paused  \r\n").arg(moveNo).toUtf8()));
}

void tst_Pause::pauseInFirstMoveLeavesSettingsUnlocked() {
    GameDriver game;
    Form1& form = game.form();
    // Starts the right countdown. After the pause the same button resumes it, Command1 then
    // completes the right player's first move, and the last push starts the right clock again.
    form.Command2_Click();
    form.CommPause_Click();
    form.Command2_Click();
    form.Command1_Click();
    form.Command2_Click();
    // Exactly one move, so the push that resumed was not counted as one.
    QCOMPARE(game.state().RightMoves, 1);
    QVERIFY(form.CommSet->isEnabled());
    QVERIFY(form.mnuPref->isEnabled());
}

void tst_Pause::pauseRoads_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("pauses");
    QTest::newRow("running") << "running" << true;
    QTest::newRow("before the first push") << "ready" << false;
    QTest::newRow("while paused") << "paused" << false;
}

void tst_Pause::pauseRoads() {
    QFETCH(QString, when);
    QFETCH(bool, pauses);
    // Alt+P goes by the button's access key and Ctrl+P by the menu shortcut. Each gets a new game,
    // because a successful pause would spoil the state for the other.
    for (bool byMenu : {false, true}) {
        GameDriver game;
        QVERIFY(QTest::qWaitForWindowActive(&game.form()));
        game.setLogging(true);
        Form1& form = game.form();
        if (when != QLatin1String("ready"))
            form.Command1_Click();
        if (when == QLatin1String("paused"))
            form.CommPause_Click();
        // Taken after the setup, as in the paused row the setup writes its own pause line and
        // plays its own cue.
        const QByteArray log = game.fake.logBytes();
        game.cues().clear();

        QTest::keyClick(&form, Qt::Key_P, byMenu ? Qt::ControlModifier : Qt::AltModifier);
        if (pauses) {
            // Polls while events are handled, because the effect of the key may come later than
            // keyClick() returns.
            QTRY_COMPARE(game.state().GamePaused, True16);
            QCOMPARE(game.cues(), QStringList{"ZEITNOT"});
        } else {
            // Nothing is expected to happen, so there is no condition to poll for; without the
            // wait the checks would pass before a late click could arrive.
            QTest::qWait(150); // an access key clicks after a moment
            QCOMPARE(game.fake.logBytes(), log);
            QVERIFY(game.cues().isEmpty());
        }
    }
}

QTEST_MAIN(tst_Pause)
#include "tst_pause.moc"
