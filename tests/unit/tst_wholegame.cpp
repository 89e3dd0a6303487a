/*
 * Steps a fake clock through pushes, a pause, a resume and both flag falls, checking the form
 * along the way and the full cue list and log at the end. Each step builds on the time left by
 * those before it, so changing one pass() shifts later tenths, timestamps and cue counts. Both
 * clocks start at 600 tenths.
 */
#include "support/GameDriver.h"

#include "app/DesignColors.h"
#include "app/Label.h"
#include "setup/Dialog.h"
#include "support/FaceCaptions.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList warnings(int count) {
    return QStringList(count, QStringLiteral("ZEITNOT"));
}

} // namespace

// One game of a minute a side, played through the keyboard from the first
// push to the second flag fall, with the whole log compared at the end.
class tst_WholeGame : public QObject {
    Q_OBJECT
private slots:
    void oneMinuteGame();
};

void tst_WholeGame::oneMinuteGame() {
    GameDriver game;
    Form1& form = game.form();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    game.program().dialog().Text2->setText(QStringLiteral("1"));
    game.program().dialog().Text4->setText(QStringLiteral("1"));
    // The reset takes over the minutes typed into the dialog, so it has to follow them and precede
    // the first push.
    form.CommReset_Click();
    game.setLogging(true);
    QCOMPARE(game.state().ZeitnotLimit, 600);
    // Must exist before the first flag falls, to collect the message boxes read further down.
    MessageBoxAnswerer closer;

    // 14:02:55: the right player starts the clock; at the limit no cue sounds.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.Command2);
    game.pass(4000);
    // 600 - 40 = 560 tenths, shown as hours, minutes, seconds and tenths.
    QCOMPARE(faceCaptions(form.side(Side::Left).face), (QStringList{"0", "0", "56", "0"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // 14:02:59
    QCOMPARE(game.state().LeftMoves, 1);
    QCOMPARE(form.MovesLeft->text(), QStringLiteral("1"));
    QVERIFY(!form.CommSet->isEnabled());
    QVERIFY(!form.mnuPref->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    QVERIFY(!form.lblHoursLeft->isVisibleTo(&form));
    // The left side is below the limit of 600 and has changed colour; the right side still has
    // exactly 600 and has not.
    QCOMPARE(form.lblSecLeft->backColor(), bgr(0x00FFFF));
    QCOMPARE(form.lblSecRight->backColor(), bgr(0xE0E0E0));

    game.pass(2500);
    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier); // 14:03:01.5
    QTRY_COMPARE(game.state().GamePaused, True16);
    // The right clock was running, so Command2, which starts it, is the button that resumes.
    QVERIFY(form.Command2->isEnabled());
    QVERIFY(!form.Command1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form.Command2);
    QCOMPARE(faceCaptions(form.side(Side::Right).face), (QStringList{"0", "0", "57", "5"}));

    game.pass(20'000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // 14:03:21.5
    QVERIFY(form.Timer2->isActive());
    game.pass(3000);
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier); // 14:03:24.5
    QCOMPARE(game.state().RightMoves, 1);
    // 600 - 25 - 30 = 545; the 20 s of the pause cost nothing.
    QCOMPARE(game.state().RightTenths, 545);

    // The left flag falls 56 s later.
    game.pass(56'000);
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].text, QStringLiteral("The game is over\nRight player wins "));
    QCOMPARE(form.Label3->text(), QStringLiteral("Over"));
    QCOMPARE(faceCaptions(form.side(Side::Left).face), (QStringList{"0", "0", "0", "0"}));
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(!form.Command2->isEnabled());
    QVERIFY(!form.CommPause->isEnabled());

    // The item left enabled still pushes: the right countdown runs on to its fall.
    game.pass(5000);
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier); // 14:04:25.5
    QVERIFY(form.Timer2->isActive());
    QVERIFY(form.CommPause->isEnabled());
    game.pass(54'500);
    QCOMPARE(closer.boxes.size(), 2);
    QCOMPARE(closer.boxes[1].text, QStringLiteral("The game is over\nLeft player wins "));
    QCOMPARE(form.Label4->text(), QStringLiteral("Over"));
    QCOMPARE(form.Label3->text(), QStringLiteral("Over"));

    // Below the limit a countdown warns at each whole second and plays WINS at zero: 56.0 s left
    // gives 55 warnings, 54.5 s gives 54. The lone ZEITNOT stands at the resume.
    QCOMPARE(game.cues(), warnings(4) + warnings(2) + QStringList{"ZEITNOT"} + warnings(3) +
                              warnings(55) + QStringList{"WINS"} + warnings(54) +
                              QStringList{"WINS"});
    // The elapsed times match differences of whole clock seconds, without the pause: the right
    // move shows 2 + 3 = 5 though 5.5 s ran, and 14:04:25 to 14:05:20 shows 55 though 54.5 s ran.
    // The late left move spans 14:03:24 to 14:04:25, so 1:1 means 61 s.
    QCOMPARE(game.fake.logBytes(),
             QByteArray("14:02:55 Move 0 Game started  \r\n"
                        "14:02:59 Move 1 Left moves 0:4 elapsed\r\n"
                        "14:03:01 Move 1 Game paused  \r\n"
                        "14:03:21 Move 1 Game resumed  \r\n"
                        "14:03:24 Move 1 Right moves 0:5 elapsed\r\n"
                        "14:04:20 Move 2 Game over. Player Right player won.\r"
                        "For the last Left move 0:56 elapsed\r\n"
                        "14:04:25 Move 2 Left moves 1:1 elapsed\r\n"
                        "14:05:20 Move 3 Game over. Left player wins.\r"
                        "For the last Right move 0:55 elapsed\r\n"));
}

QTEST_MAIN(tst_WholeGame)
#include "tst_wholegame.moc"
