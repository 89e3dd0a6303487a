/*
 * Runs whole games in simulated time until a countdown of five minutes reaches zero, then checks
 * the form, the message box, the game state and the log. Each test builds its own GameDriver,
 * starts a side's countdown through the form and lets time go by with pass() or jump(). Command1
 * starts the left countdown and Command2 the right one, so a player's own push is the button that
 * starts the opponent. A MessageBoxAnswerer has to be in place before the call that makes the flag
 * fall; it records the box that opens there.
 */
#include "support/GameDriver.h"

#include "app/DesignColors.h"
#include "app/Label.h"
#include "setup/Dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

class tst_FlagFall : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the
    // columns there and the QFETCH calls here must agree in name and type.
    void flagFallEndsGame_data();
    void flagFallEndsGame();
    void gameOverBoxHasRoomForItsTitle();
    void lastLineWrittenAtFlagFall_data();
    void lastLineWrittenAtFlagFall();
    void lastMoveNumberStaysWithin16Bits();
    void pushesAfterFlagFall();
    void pushRacingTheFlag_data();
    void pushRacingTheFlag();
    void keysAfterFlagFallPressNothing_data();
    void keysAfterFlagFallPressNothing();
};

void tst_FlagFall::flagFallEndsGame_data() {
    QTest::addColumn<Side>("fallen");
    QTest::addColumn<QString>("winnerBox"); // the winner's name box as typed, not confirmed
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("message");
    QTest::newRow("left falls") << Side::Left << QString() << false
                                << "The game is over\nRight player wins ";
    QTest::newRow("right falls, muted")
        << Side::Right << QString() << true << "The game is over\nLeft player wins ";
    QTest::newRow("name typed") << Side::Left << "Anna" << false << "The game is over\nAnna wins ";
    QTest::newRow("empty name") << Side::Right << "" << false << "The game is over\n wins ";
}

void tst_FlagFall::flagFallEndsGame() {
    QFETCH(Side, fallen);
    QFETCH(QString, winnerBox);
    QFETCH(bool, muted);
    QFETCH(QString, message);
    GameDriver game;
    Form1& form = game.form();
    game.setMuted(muted);
    // Null, not merely empty, means the row leaves the name box alone and expects the default
    // player name in the message.
    if (!winnerBox.isNull()) {
        // The name typed is the winner's, so it goes into the box of the side opposite the fallen
        // one.
        Dialog& dialog = game.program().dialog();
        (fallen == Side::Left ? dialog.TxtBxRightPlNam : dialog.TxtBxLeftPlNam)->setText(winnerBox);
    }
    fallen == Side::Left ? form.Command1_Click() : form.Command2_Click();
    // Created before the time passes because the box opens inside pass(), and as a modal box it
    // would hold up the test until answered.
    MessageBoxAnswerer closer;
    // A side starts with 3000 tenths, so 300'000 ms uses up exactly the whole countdown.
    game.pass(300'000);

    QCOMPARE(tenthsOf(game.state(), fallen), 0);
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].title, QStringLiteral("Tempovar - Congratulation!"));
    QCOMPARE(closer.boxes[0].text, message);
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(closer.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // The fall is shown on the loser's face alone; the other side's overlay has to stay
    // transparent and without text.
    Label* overlay = form.side(fallen).face.overlay;
    QVERIFY(overlay->isOpaque());
    QCOMPARE(overlay->backColor(), bgr(0x000000));
    QCOMPARE(overlay->text(), QStringLiteral("Over"));
    QCOMPARE(overlay->foreColor(), QColor(0, 255, 0));
    QVERIFY(!form.side(opposite(fallen)).face.overlay->isOpaque());
    QCOMPARE(form.side(opposite(fallen)).face.overlay->text(), QString());
    QCOMPARE(form.side(fallen).face.seconds->text(), QStringLiteral("0"));
    // last() must not be called on an empty list, hence the test first. In the muted row this
    // expects that no cue was played at all.
    QCOMPARE(game.cues().isEmpty() ? QString() : game.cues().last(),
             muted ? QString() : QStringLiteral("WINS"));

    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QVERIFY(!form.CommPause->isEnabled());
    QVERIFY(!form.mnuGamePause->isEnabled());
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(!form.Command2->isEnabled());
    // Left as they were: the item that ran the fallen player's push, and the flags.
    QVERIFY(form.side(opposite(fallen)).startItem->isEnabled());
    QVERIFY(!form.side(fallen).startItem->isEnabled());
    QVERIFY(form.CommSet->isEnabled());
    // The fall clears neither flag, so GameStarted cannot be used to tell whether a flag has
    // fallen.
    QCOMPARE(game.state().GameStarted, True16);
    QCOMPARE(game.state().FirstMovePending, True16);
}

void tst_FlagFall::gameOverBoxHasRoomForItsTitle() {
    // The box's frame as the style draws a title bar: the window's icon,
    // minimise, maximise and close, and between them the title in bold.
    GameDriver game;
    game.form().Command1_Click();
    QRect label;
    QFont titleFont = QApplication::font();
    // The box can be measured only while it is open, so the callback copies the label's rectangle
    // and the font into variables that outlive it.
    MessageBoxAnswerer closer([&] {
        QWidget* box = QApplication::activeModalWidget();
        QStyleOptionTitleBar bar;
        bar.initFrom(box);
        bar.text = box->windowTitle();
        bar.icon = box->windowIcon();
        bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint;
        bar.subControls = QStyle::SC_All;
        // The bar gets the frame's full width, and the style then subtracts the icon and the three
        // buttons to find what is left for the title.
        bar.rect = QRect(0, 0, box->frameGeometry().width(),
                         box->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, box));
        label =
            box->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, box);
        titleFont = box->font();
    });
    game.pass(300'000);

    QCOMPARE(closer.boxes.size(), 1);
    // The title is measured in bold, which is usually wider than the box's plain font. On failure
    // the message gives the width that was available.
    titleFont.setBold(true);
    QVERIFY2(QFontMetrics(titleFont).horizontalAdvance(closer.boxes[0].title) <= label.width(),
             qPrintable(QString::number(label.width())));
}

void tst_FlagFall::lastLineWrittenAtFlagFall_data() {
    QTest::addColumn<int>("leftMoves"); // moves made before the flag falls
    QTest::addColumn<QByteArray>("lastLine");
    // The game starts at 14:02:55, so five minutes later the stamp reads 14:07:55. With no move
    // made, the unfinished one is number 1. The bare \r lies inside a single entry, which ends
    // with \r\n.
    QTest::newRow("equal counts") << 0
                                  << QByteArray("14:07:55 Move 1 Game over. Player Right player "
                                                "won.\rFor the last Left move 5:0 elapsed\r\n");
    // The left side uses 10 seconds and moves, then the right side's five minutes run: 14:02:55
    // plus 310 seconds gives 14:08:05. One left move is complete, so the number is 2. The wording
    // differs from the other row according to who wins.
    QTest::newRow("left ahead")
        << 1
        << QByteArray("14:08:05 Move 2 Game over. Left player wins.\rFor the last Right move "
                      "5:0 elapsed\r\n");
}

void tst_FlagFall::lastLineWrittenAtFlagFall() {
    QFETCH(int, leftMoves);
    QFETCH(QByteArray, lastLine);
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    if (leftMoves == 1) {
        game.pass(10'000);
        form.Command2_Click(); // now the right player runs out
    }
    QByteArray logWhileBoxOpen;
    MessageBoxAnswerer closer([&] {
        // Taken before the box is answered, so the entry must already be in the log when the box
        // appears.
        logWhileBoxOpen = game.fake.logBytes();
        // An entry written after the box closed would carry a stamp 45 seconds later, 14:08:40
        // instead of 14:07:55 in the first row.
        game.jump(45'000); // the players look at the box for a while
    });
    game.pass(300'000);

    QCOMPARE(closer.boxes.size(), 1);
    QVERIFY(logWhileBoxOpen.endsWith(lastLine));
    // Closing the box must add nothing to the log.
    QCOMPARE(game.fake.logBytes(), logWhileBoxOpen);
}

void tst_FlagFall::lastMoveNumberStaysWithin16Bits() {
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    // 32767 is the largest signed 16-bit value, and one more would not fit. The entry is therefore
    // expected to repeat 32767 where a smaller count would be raised by one.
    game.state().LeftMoves = 32767;
    game.state().RightMoves = 32767;
    MessageBoxAnswerer closer;
    game.pass(300'000);
    QVERIFY(game.fake.logBytes().endsWith(
        "Move 32767 Game over. Player Right player won.\rFor the last Left move 5:0 elapsed\r\n"));
}

void tst_FlagFall::pushesAfterFlagFall() {
    GameDriver game;
    // The shortcut sent further down works only if the form is the active window; it is made
    // active again after the box has taken that away.
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    MessageBoxAnswerer closer;
    game.pass(300'000); // the left flag falls
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // "R&ight Player's countdown" stayed enabled: it counts a move and starts
    // the right countdown, under the "Over" that stays.
    QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(game.state().LeftMoves, 1);
    QVERIFY(form.Timer2->isActive());
    QVERIFY(form.CommPause->isEnabled());
    QVERIFY(form.mnuGamePause->isEnabled());
    QCOMPARE(form.Label3->text(), QStringLiteral("Over"));
    QVERIFY(game.fake.logBytes().endsWith("14:07:55 Move 1 Left moves 5:0 elapsed\r\n"));

    // The Set button's road enables the left's button: its push starts the
    // fallen countdown, whose first event ends the game again.
    form.Command1->setEnabled(true);
    game.pass(1000);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(game.state().RightMoves, 1);
    // The push alone opens no second box, although the left side has no time left. That comes 100
    // ms later, with the first timer event.
    QCOMPARE(closer.boxes.size(), 1);
    game.pass(100);
    QCOMPARE(closer.boxes.size(), 2);
    QCOMPARE(closer.boxes[1].text, QStringLiteral("The game is over\nRight player wins "));

    // The right countdown falls too: both overlays read "Over".
    form.Command2->setEnabled(true);
    form.Command2_Click();
    // The right side has already run for one second, so 300 seconds are more than it has left.
    game.pass(300'000);
    QCOMPARE(closer.boxes.size(), 3);
    QCOMPARE(closer.boxes[2].text, QStringLiteral("The game is over\nLeft player wins "));
    QCOMPARE(form.Label3->text(), QStringLiteral("Over"));
    QCOMPARE(form.Label4->text(), QStringLiteral("Over"));
}

void tst_FlagFall::pushRacingTheFlag_data() {
    QTest::addColumn<bool>("byPause"); // the Pause rather than the left player's push
    QTest::addColumn<qint64>("atMs");  // of the left's running time
    QTest::addColumn<bool>("inTime");
    // The boundary belongs to the fall: 299'999 ms of running time still counts as in time,
    // 300'000 ms does not.
    QTest::newRow("push a millisecond before the fall") << false << qint64(299'999) << true;
    QTest::newRow("push at the fall") << false << qint64(300'000) << false;
    QTest::newRow("push after the fall") << false << qint64(300'070) << false;
    QTest::newRow("pause a millisecond before the fall") << true << qint64(299'999) << true;
    QTest::newRow("pause after the fall") << true << qint64(300'030) << false;
}

// The left player pushes, or a player pauses, when the left's last tenth has
// run out or just before, while the event that would show it is still on its
// way.
void tst_FlagFall::pushRacingTheFlag() {
    QFETCH(bool, byPause);
    QFETCH(qint64, atMs);
    QFETCH(bool, inTime);
    GameDriver game;
    game.setLogging(true);
    Form1& form = game.form();
    form.Command1_Click();
    // The last event handled was at 299'900 ms, which leaves 3000 - 2999 = 1 tenth on display.
    game.pass(299'950);
    QCOMPARE(game.state().LeftTenths, 1);
    // Moves the clock on while the timer event stays undelivered, by 49 ms for the rows in time
    // and by 50, 80 or 120 ms for the others.
    game.jump(atMs - 299'950);
    MessageBoxAnswerer closer;
    // The handler is called directly and must itself compare the clock with the time left, since
    // the displayed tenth still says 1. In the late rows it opens the box, so the answerer exists
    // already.
    byPause ? form.CommPause_Click() : form.Command2_Click();

    if (inTime) {
        QVERIFY(closer.boxes.isEmpty());
        QCOMPARE(game.state().GamePaused, byPause ? True16 : False16);
        // A push in time counts the left's move and starts the right countdown, while a pause does
        // neither.
        QCOMPARE(game.state().LeftMoves, byPause ? 0 : 1);
        QCOMPARE(form.Timer2->isActive(), !byPause);
        QCOMPARE(form.Label3->text(), QString());
        return;
    }
    // The flag fell first: the right player wins and the push or pause does nothing.
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].text, QStringLiteral("The game is over\nRight player wins "));
    QCOMPARE(form.Label3->text(), QStringLiteral("Over"));
    QCOMPARE(form.lblSecLeft->text(), QStringLiteral("0"));
    QCOMPARE(form.lblDecSecLeft->text(), QStringLiteral("0"));
    QCOMPARE(game.state().LeftMoves, 0);
    QCOMPARE(game.state().GamePaused, False16);
    QCOMPARE(game.state().GameStarted, True16);
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QVERIFY(!form.CommPause->isEnabled());
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(!form.Command2->isEnabled());
    // Nothing may still be running: after another second the right side keeps its full 3000
    // tenths.
    game.pass(1000);
    QCOMPARE(game.state().RightTenths, 3000);
    // The whole log is compared, so a move or pause entry, or a second game over from the late
    // event, would fail here. Even at 300'070 ms the stamp is 14:07:55, as fractions of a second
    // are not shown.
    QCOMPARE(game.fake.logBytes(),
             QByteArray("14:02:55 Move 0 Game started  \r\n"
                        "14:07:55 Move 1 Game over. Player Right player won.\r"
                        "For the last Left move 5:0 elapsed\r\n"));
}

void tst_FlagFall::keysAfterFlagFallPressNothing_data() {
    QTest::addColumn<Side>("fallen");
    // Sides alternate from the left, so an odd number of pushes leaves the left countdown running
    // and an even number the right one.
    QTest::addColumn<int>("pushes"); // before the flag falls, the starting one included
    QTest::newRow("left falls in the first move") << Side::Left << 1;
    QTest::newRow("right falls") << Side::Right << 2;
    QTest::newRow("left falls") << Side::Left << 3;
}

// The players go on pressing Space and Enter after the flag fall: the first
// closes the box, the others find no button to press.
void tst_FlagFall::keysAfterFlagFallPressNothing() {
    QFETCH(Side, fallen);
    QFETCH(int, pushes);
    GameDriver game;
    Form1& form = game.form();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    for (int push = 1; push < pushes; ++push) {
        game.pass(1000);
        // Space goes to whichever widget has the focus, so this relies on each push handing the
        // focus to the button that must be pressed next.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    // Makes sure the row's pushes really left the expected side running before the time is used
    // up.
    QCOMPARE(game.runningSide(), std::optional<Side>(fallen));
    MessageBoxAnswerer closer;
    game.pass(300'000);
    QCOMPARE(closer.boxes.size(), 1);
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    // Lets pending events run, so that a late effect of the keys shows up in the checks.
    QTest::qWait(50);
    // Some buttons, such as CommSet, stay enabled after a fall. If the focus moved to one of them,
    // the next Space would press it.
    QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
    QCOMPARE(form.side(fallen).face.overlay->text(), QStringLiteral("Over"));
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(!form.Command2->isEnabled());
    QVERIFY(game.program().dialog().isHidden());
    QVERIFY(form.isVisible());
}

QTEST_MAIN(tst_FlagFall)
#include "tst_flagfall.moc"
