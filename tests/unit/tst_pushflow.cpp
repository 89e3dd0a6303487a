/*
 * Pushes the two players' buttons and checks what each push does to move counts, timers, enabled
 * controls, focus, cues and the log. Command1 is pressed by the right player and starts Timer1,
 * the left countdown; Command2 does the reverse. Tests that send keys first wait for an active
 * window, which shortcuts and focus need. Others call the click handlers directly, which bypasses
 * the enabled state of the buttons. Each test has its own GameDriver, whose clock is moved on by
 * pass().
 */
#include "support/GameDriver.h"

#include "app/Label.h"
#include "setup/Dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum class Road { Mouse, Space, Enter, Shortcut };

// Pushes a player's button by one of the roads a player has.
void pushBy(GameDriver& game, Side pusher, Road road) {
    Form1& form = game.form();
    QPushButton* button = pusher == Side::Right ? form.Command1 : form.Command2;
    switch (road) {
    case Road::Mouse:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Road::Space:
    case Road::Enter:
        button->setFocus();
        QTest::keyClick(button, road == Road::Space ? Qt::Key_Space : Qt::Key_Return);
        break;
    case Road::Shortcut:
        QTest::keyClick(&form, pusher == Side::Right ? Qt::Key_L : Qt::Key_I, Qt::ControlModifier);
        break;
    }
}

} // namespace

class tst_PushFlow : public QObject {
    Q_OBJECT
private slots:
    void startingPush_data();
    void startingPush();
    void secondPushEndsFirstMove();
    void disabledRoadsDoNothing();
    void enterAlternatesSides();
    void pushCue_data();
    void pushCue();
    void pushOfRunningSideCountsMove();
    void loggingOffStillCounts();
    void moveCountStopsAtLimit();
};

void tst_PushFlow::startingPush_data() {
    QTest::addColumn<Side>("pusher");
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("cue");
    QTest::newRow("Command1 by mouse") << Side::Right << Road::Mouse << "LEFT";
    QTest::newRow("Command2 by Space") << Side::Left << Road::Space << "RIGHT";
    QTest::newRow("Command1 by Enter") << Side::Right << Road::Enter << "LEFT";
    QTest::newRow("Ctrl+L") << Side::Right << Road::Shortcut << "LEFT";
    QTest::newRow("Ctrl+I") << Side::Left << Road::Shortcut << "RIGHT";
}

void tst_PushFlow::startingPush() {
    QFETCH(Side, pusher);
    QFETCH(Road, road);
    QFETCH(QString, cue);
    GameDriver game;
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    game.setLogging(true);
    Form1& form = game.form();
    const Side started = opposite(pusher);
    // A dummy text proves that the push itself writes the 0; a label already showing 0 would pass
    // untouched.
    form.side(pusher).moves->setText(QStringLiteral("x"));

    pushBy(game, pusher, road);

    QCOMPARE(game.state().LeftMoves, 0);
    QCOMPARE(game.state().RightMoves, 0);
    QCOMPARE(form.side(pusher).moves->text(), QStringLiteral("0"));
    QCOMPARE(game.state().GameStarted, True16);
    // Still pending: the second push clears it, and until then CommSet and mnuPref stay enabled.
    QCOMPARE(game.state().FirstMovePending, True16);
    QCOMPARE(game.state().GamePaused, False16);
    QVERIFY(form.side(started).timer->isActive());
    QVERIFY(!form.side(pusher).timer->isActive());
    // Only the opponent's button and its menu twin start anything now.
    QVERIFY(!form.side(started).startButton->isEnabled());
    // A side's startButton is the one that starts that side's clock, so the opponent presses it:
    // after a push of Command1, side(Side::Right).startButton is Command2.
    QVERIFY(form.side(pusher).startButton->isEnabled());
    QVERIFY(!form.side(started).startItem->isEnabled());
    QVERIFY(form.side(pusher).startItem->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form.side(pusher).startButton);
    QVERIFY(form.CommPause->isEnabled());
    QVERIFY(form.mnuGamePause->isEnabled());
    QVERIFY(form.CommSet->isEnabled());
    QVERIFY(form.mnuPref->isEnabled());
    QCOMPARE(game.cues(), QStringList{cue});
    QCOMPARE(game.fake.logBytes(), QByteArray("14:02:55 Move 0 Game started  \r\n"));
}

void tst_PushFlow::secondPushEndsFirstMove() {
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click(); // the right player starts the clock; the left player moves
    game.pass(8000);
    // Ends the left player's first move after 8 s, hence 14:03:03 and 0:8 in the log, where
    // seconds are not padded.
    form.Command2_Click();

    QCOMPARE(game.state().LeftMoves, 1);
    QCOMPARE(game.state().RightMoves, 0);
    QCOMPARE(form.MovesLeft->text(), QStringLiteral("1"));
    QCOMPARE(game.state().FirstMovePending, False16);
    QVERIFY(!form.CommSet->isEnabled());
    QVERIFY(!form.mnuPref->isEnabled());
    QVERIFY(form.Timer2->isActive());
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(game.cues(), (QStringList{"LEFT", "RIGHT"}));

    game.pass(12000);
    form.Command1_Click();
    // The left countdown is running here. Resuming through Command2 switches to the right one, and
    // the last click then logs a left move of 3 s, counted from the resume.
    form.CommPause_Click();
    form.Command2_Click(); // resumes the right countdown
    game.pass(3000);
    form.Command2_Click(); // no button is enabled for it, but nothing guards a handler

    QVERIFY(!form.CommSet->isEnabled());
    QVERIFY(!form.mnuPref->isEnabled());
    QCOMPARE(game.fake.logBytes(), QByteArray("14:02:55 Move 0 Game started  \r\n"
                                              "14:03:03 Move 1 Left moves 0:8 elapsed\r\n"
                                              "14:03:15 Move 1 Right moves 0:12 elapsed\r\n"
                                              "14:03:15 Move 1 Game paused  \r\n"
                                              "14:03:15 Move 1 Game resumed  \r\n"
                                              "14:03:18 Move 2 Left moves 0:3 elapsed\r\n"));
}

void tst_PushFlow::disabledRoadsDoNothing() {
    GameDriver game;
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    // Taken after the start, so the final comparison shows that the pause adds the single new
    // line.
    const QByteArray log = game.fake.logBytes();

    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    // An access key clicks its button a moment later, as a visible press.
    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
    // Polls while events are processed, because the state changes after keyClick has returned.
    QTRY_COMPARE(game.state().GamePaused, True16);
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier); // paused: the Pause item is off
    QTest::mouseClick(form.Command2, Qt::LeftButton);       // paused: only Command1 resumes

    QCOMPARE(game.state().RightMoves, 0);
    QCOMPARE(game.state().LeftMoves, 0);
    QCOMPARE(game.state().GamePaused, True16);
    QCOMPARE(game.fake.logBytes(), log + "14:02:55 Move 0 Game paused  \r\n");
}

void tst_PushFlow::enterAlternatesSides() {
    GameDriver game;
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    Form1& form = game.form();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    for (int push = 1; push <= 6; ++push) {
        // Odd pushes are the left player's, since Command1 has started the left clock. Space
        // replaces Enter on pushes 3 and 6, one for each side.
        const Side pusher = push % 2 ? Side::Left : Side::Right;
        QCOMPARE(QApplication::focusWidget(), form.side(opposite(pusher)).startButton);
        QTest::keyClick(QApplication::focusWidget(), push % 3 ? Qt::Key_Return : Qt::Key_Space);
        // Integer division gives the expected count: pushes 1 to 6 yield 1, 1, 2, 2, 3, 3.
        QCOMPARE(movesOf(game.state(), pusher), qint16((push + 1) / 2));
    }
    QCOMPARE(form.MovesLeft->text(), QStringLiteral("3"));
    QCOMPARE(form.MovesRight->text(), QStringLiteral("3"));
}

void tst_PushFlow::pushCue_data() {
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("pusherTenths"); // the right player's time at his push
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QStringList>("cues");
    // Ten minutes are 6000 tenths, with the limit at 1800. The cue needs more than that: 1801
    // sounds, 1800 is silent.
    QTest::newRow("one tenth above the limit") << "10" << 1801 << false << QStringList{"LEFT"};
    QTest::newRow("at the limit") << "10" << 1800 << false << QStringList{};
    QTest::newRow("muted") << "10" << 5000 << true << QStringList{};
    QTest::newRow("starting push at one minute") << "1" << 600 << false << QStringList{};
}

void tst_PushFlow::pushCue() {
    QFETCH(QString, minutes);
    QFETCH(int, pusherTenths);
    QFETCH(bool, muted);
    QFETCH(QStringList, cues);
    GameDriver game;
    Form1& form = game.form();
    game.program().dialog().Text2->setText(minutes);
    game.program().dialog().Text4->setText(minutes);
    form.CommReset_Click();
    game.setMuted(muted);
    const qint32 initial = game.state().RightTenths;
    // A row below the initial time needs the right clock run down first, which makes Command1 the
    // second push. With 600 of 600 tenths the branch is skipped and Command1 itself starts the
    // game.
    if (pusherTenths < initial) {
        form.Command2_Click(); // starts the right countdown
        game.pass(100 * (initial - pusherTenths));
        QCOMPARE(game.state().RightTenths, pusherTenths);
    }
    // Drops the cues of the first push and of the countdown, leaving those of the push under test.
    game.cues().clear();
    form.Command1_Click();
    QCOMPARE(game.cues(), cues);
}

void tst_PushFlow::pushOfRunningSideCountsMove() {
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    game.pass(2000);
    // What the Set button leaves behind: both push buttons enabled.
    form.Command1->setEnabled(true);
    form.Command2->setEnabled(true);
    // Command1 is pushed again while the left clock already runs: the move counts for the right
    // player and the left clock carries on.
    QTest::mouseClick(form.Command1, Qt::LeftButton);

    QCOMPARE(game.state().RightMoves, 1);
    QCOMPARE(game.state().LeftMoves, 0);
    QVERIFY(form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    game.pass(1000);
    // 2 s before the second push and 1 s after it make 30 tenths, so that push neither reset nor
    // stopped the countdown.
    QCOMPARE(game.state().LeftTenths, 3000 - 30);
    // The left player never pushed, so no move of the right player had begun.
    QVERIFY(game.fake.logBytes().endsWith("14:02:57 Move 1 Right moves 0:0 elapsed\r\n"));
}

void tst_PushFlow::loggingOffStillCounts() {
    GameDriver game;
    Form1& form = game.form();
    form.Command2_Click();
    form.Command1_Click();
    form.Command2_Click();
    QCOMPARE(game.state().RightMoves, 1);
    QCOMPARE(game.state().LeftMoves, 1);
    QCOMPARE(form.MovesRight->text(), QStringLiteral("1"));
    QCOMPARE(form.MovesLeft->text(), QStringLiteral("1"));
    QVERIFY(game.fake.logBytes().isEmpty());
}

void tst_PushFlow::moveCountStopsAtLimit() {
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    form.Command2_Click();
    // One below 32767, the largest qint16: the next right move reaches the limit, and the one
    // after it must leave the count there instead of wrapping to a negative value.
    game.state().RightMoves = 32766;
    form.Command1_Click();
    form.Command2_Click();
    form.Command1_Click();

    QCOMPARE(game.state().RightMoves, 32767);
    QCOMPARE(form.MovesRight->text(), QStringLiteral("32767"));
    // The count stands still, yet the push is otherwise complete: the left clock runs and a line
    // is logged.
    QVERIFY(form.Timer1->isActive());
    QVERIFY(game.fake.logBytes().endsWith("Move 32767 Right moves 0:0 elapsed\r\n"
                                          "14:02:55 Move 1 Left moves 0:0 elapsed\r\n"
                                          "14:02:55 Move 32767 Right moves 0:0 elapsed\r\n"));
}

QTEST_MAIN(tst_PushFlow)
#include "tst_pushflow.moc"
