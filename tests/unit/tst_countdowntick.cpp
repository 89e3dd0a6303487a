#include "support/GameDriver.h"

#include "app/DesignColors.h"
#include "app/Label.h"
#include "setup/Dialog.h"
#include "support/FaceCaptions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

void setMinutes(GameDriver& game, const QString& minutes) {
    game.program().dialog().Text2->setText(minutes);
    game.program().dialog().Text4->setText(minutes);
    game.form().CommReset_Click();
}

} // namespace

class tst_CountdownTick : public QObject {
    Q_OBJECT
private slots:
    void firstTickShowsUnpaddedDigits();
    void lowTimeLook_data();
    void lowTimeLook();
    void warningOncePerWholeSecond_data();
    void warningOncePerWholeSecond();
    void lateEventsKeepCounterTrue();
    void slowCueCostsTheClockNothing();
    void timerArmedAtNextTenth();
    void oddSettings_data();
    void oddSettings();
    void stoppedFaceShowsWhatIsLeft_data();
    void stoppedFaceShowsWhatIsLeft();
};

void tst_CountdownTick::firstTickShowsUnpaddedDigits() {
    GameDriver game;
    Form1& form = game.form();
    QCOMPARE(faceCaptions(form.side(Side::Left).face), (QStringList{"0", "5", "00", "0"}));
    form.Command1_Click();
    game.pass(99);
    QCOMPARE(faceCaptions(form.side(Side::Left).face), (QStringList{"0", "5", "00", "0"}));
    game.pass(1);
    QCOMPARE(game.state().LeftTenths, 2999);
    QCOMPARE(faceCaptions(form.side(Side::Left).face), (QStringList{"0", "4", "59", "9"}));
    game.pass(290'000);
    QCOMPARE(faceCaptions(form.side(Side::Left).face), (QStringList{"0", "0", "9", "9"}));
    QCOMPARE(faceCaptions(form.side(Side::Right).face), (QStringList{"0", "5", "00", "0"}));
}

void tst_CountdownTick::lowTimeLook_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<unsigned>("digitColor");
    QTest::newRow("left") << Side::Left << 0xFF0000u;
    QTest::newRow("right") << Side::Right << 0xC000C0u;
}

void tst_CountdownTick::lowTimeLook() {
    QFETCH(Side, side);
    QFETCH(unsigned, digitColor);
    GameDriver game;
    Form1& form = game.form();
    const ClockFace& face = form.side(side).face;
    side == Side::Left ? form.Command1_Click() : form.Command2_Click();
    game.pass(100 * (3000 - 591));
    QCOMPARE(face.minutes->foreColor(), bgr(digitColor));
    QCOMPARE(face.seconds->backColor(), bgr(0xE0E0E0));
    QVERIFY(face.hours->isVisibleTo(&form));

    game.pass(100); // 590: the first whole second below the limit
    for (Label* digits : {face.minutes, face.seconds}) {
        QCOMPARE(digits->foreColor(), bgr(0x0000FF));
        QCOMPARE(digits->backColor(), bgr(0x00FFFF));
    }
    QCOMPARE(face.colon2->foreColor(), bgr(0x0000FF));
    QVERIFY(!face.hours->isVisibleTo(&form));
    QVERIFY(!face.colon1->isVisibleTo(&form));
    QCOMPARE(face.tenths->foreColor(), bgr(0xE0E0E0));
    QCOMPARE(faceCaptions(face), (QStringList{"0", "0", "59", "0"}));
    QCOMPARE(game.cues().last(), QStringLiteral("ZEITNOT"));

    // The look stays through a pause and the other side's running.
    form.CommPause_Click();
    side == Side::Left ? form.Command1_Click() : form.Command2_Click();
    side == Side::Left ? form.Command2_Click() : form.Command1_Click();
    game.pass(5000);
    QCOMPARE(face.minutes->backColor(), bgr(0x00FFFF));
    const ClockFace& other = form.side(opposite(side)).face;
    QVERIFY(other.hours->isVisibleTo(&form));
    QCOMPARE(other.seconds->backColor(), bgr(0xE0E0E0));
}

void tst_CountdownTick::warningOncePerWholeSecond_data() {
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("warnings");
    // Ten minutes cross the limit of 1800 on the way down, while one minute starts exactly on its
    // limit of 600. Neither limit is itself a mark, so the counts are 179 and 59.
    QTest::newRow("limit 1800") << "10" << false << 179;
    QTest::newRow("limit 600") << "1" << false << 59;
    QTest::newRow("muted") << "1" << true << 0;
}

void tst_CountdownTick::warningOncePerWholeSecond() {
    QFETCH(QString, minutes);
    QFETCH(bool, muted);
    QFETCH(int, warnings);
    GameDriver game;
    setMinutes(game, minutes);
    game.setMuted(muted);
    MessageBoxAnswerer closer;
    game.form().Command1_Click();
    game.cues().clear();
    game.pass(600'000);

    QCOMPARE(game.state().LeftTenths, 0);
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(game.cues().count(QStringLiteral("ZEITNOT")), warnings);
    QCOMPARE(game.cues().size(), muted ? 0 : warnings + 1);
    // Muted, the face still takes the low-time look.
    QCOMPARE(game.form().lblSecLeft->backColor(), bgr(0x00FFFF));
}

void tst_CountdownTick::lateEventsKeepCounterTrue() {
    GameDriver game;
    Form1& form = game.form();
    form.Command1_Click();
    // Events late by every amount, some skipped altogether: the counter
    // follows the whole tenths run since the push, and the face the counter.
    struct Event {
        qint64 lateMs;
        qint32 tenths;
        QStringList face;
    };
    const Event events[] = {
        {250, 2998, {"0", "4", "59", "8"}},  {350, 2994, {"0", "4", "59", "4"}},
        {999, 2985, {"0", "4", "58", "5"}},  {1, 2984, {"0", "4", "58", "4"}},
        {100, 2983, {"0", "4", "58", "3"}},  {5000, 2933, {"0", "4", "53", "3"}},
        {37, 2933, {"0", "4", "53", "3"}},   {163, 2931, {"0", "4", "53", "1"}},
        {2500, 2906, {"0", "4", "50", "6"}},
    };
    for (const Event& event : events) {
        game.jump(event.lateMs);
        form.Timer1_Timer();
        QCOMPARE(game.state().LeftTenths, event.tenths);
        QCOMPARE(faceCaptions(form.side(Side::Left).face), event.face);
    }

    // In low time one late event gives one warning, however many seconds it passed.
    game.jump(100 * (game.state().LeftTenths - 595));
    form.Timer1_Timer();
    game.cues().clear();
    game.jump(2600); // from 595 to 569: past 590, 580 and 570
    form.Timer1_Timer();
    QCOMPARE(game.cues(), QStringList{"ZEITNOT"});
    form.Timer1_Timer(); // an event with no time passed changes nothing
    QCOMPARE(game.cues(), QStringList{"ZEITNOT"});

    // The flag falls at the first event at or after zero.
    MessageBoxAnswerer closer;
    game.jump(56'950);
    form.Timer1_Timer();
    QCOMPARE(game.state().LeftTenths, 0);
    QCOMPARE(form.Label3->text(), QStringLiteral("Over"));
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(game.cues(), (QStringList{"ZEITNOT", "ZEITNOT", "WINS"}));
}

void tst_CountdownTick::slowCueCostsTheClockNothing() {
    GameDriver game;
    setMinutes(game, QStringLiteral("1"));
    // A sound output that held the thread for a quarter of a second per cue.
    game.fake.sound.whilePlaying = [&game] { game.jump(250); };
    game.form().Command1_Click();
    const qint64 start = game.fake.monotonic.elapsedMs();
    game.pass(30'000);
    const qint64 ran = game.fake.monotonic.elapsedMs() - start;
    QVERIFY(ran > 30'000);
    QCOMPARE(game.state().LeftTenths, 600 - qint32(ran / 100));
    // Still one warning for each whole second passed.
    QCOMPARE(game.cues().count(QStringLiteral("ZEITNOT")), int(ran / 1000));
}

void tst_CountdownTick::timerArmedAtNextTenth() {
    GameDriver game;
    Form1& form = game.form();
    form.Command1_Click();
    QCOMPARE(form.Timer1->interval(), 100);
    game.pass(1030);
    QCOMPARE(form.Timer1->interval(), 100);
    form.Command2_Click();
    game.pass(500);
    form.Command1_Click();
    // 30 ms of the left's current tenth ran before the push.
    QCOMPARE(form.Timer1->interval(), 70);
    game.pass(70);
    QCOMPARE(game.state().LeftTenths, 3000 - 11);
    QCOMPARE(form.Timer1->interval(), 100);

    // A push whose log writes take time still arms for what is left of the
    // tenth that began at the push: at its reading of the monotonic clock,
    // which follows its reading of the wall clock.
    game.setLogging(true);
    game.fake.wallClock.onRead = [&game] { game.fake.monotonic.advanceMs(4); };
    const qint64 pushedAt = game.fake.monotonic.elapsedMs() + 4;
    form.Command2_Click();
    game.fake.wallClock.onRead = nullptr;
    const qint64 took = game.fake.monotonic.elapsedMs() - pushedAt;
    QVERIFY(took > 0 && took < 100);
    QCOMPARE(form.Timer2->interval(), int(100 - took));
    game.pass(100 - took);
    QCOMPARE(game.state().RightTenths, 3000 - 6);
}

void tst_CountdownTick::oddSettings_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QStringList>("firstTick"); // the left face after the first event
    QTest::addColumn<bool>("falls");            // at that event
    QTest::newRow("negative minutes") << "0"
                                      << "-5" << QStringList{"0", "0", "0", "0"} << true;
    QTest::newRow("negative hours") << "-1"
                                    << "30" << QStringList{"0", "0", "0", "0"} << true;
    QTest::newRow("lowest both") << "-32768"
                                 << "-32768" << QStringList{"0", "0", "0", "0"} << true;
    // 60 - 60 minutes is exactly zero, which falls at once just as a negative sum does.
    QTest::newRow("an hour less sixty minutes") << "1"
                                                << "-60" << QStringList{"0", "0", "0", "0"} << true;
    QTest::newRow("an hour less five minutes")
        << "1"
        << "-5" << QStringList{"0", "54", "59", "9"} << false;
    // The longest time is 9 h 59 min, or 359400 tenths; one tenth later the face shows 9:58:59 and
    // 9.
    QTest::newRow("32767 minutes") << "0"
                                   << "32767" << QStringList{"9", "58", "59", "9"} << false;
    QTest::newRow("largest both") << "32767"
                                  << "32767" << QStringList{"9", "58", "59", "9"} << false;
    // The clock counts down from five minutes here, as it does in a new program.
    QTest::newRow("no number") << "0"
                               << "abc" << QStringList{"0", "4", "59", "9"} << false;
}

// Whatever the fields hold when OK takes them past their checks, the clock
// shows digits its labels can hold: a time below zero counts as none, so the
// flag falls at once, and a longer one than a face shows as the longest.
void tst_CountdownTick::oddSettings() {
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QStringList, firstTick);
    QFETCH(bool, falls);
    GameDriver game;
    Dialog& dialog = game.program().dialog();
    {
        const QSignalBlocker hoursBlocker(dialog.Combo1);
        const QSignalBlocker minutesBlocker(dialog.Text2);
        dialog.Combo1->setEditText(hours);
        dialog.Text2->setText(minutes);
    }
    dialog.OKButton_Click();
    Form1& form = game.form();
    MessageBoxAnswerer closer;
    form.Command1_Click();
    game.pass(100);

    QCOMPARE(faceCaptions(form.side(Side::Left).face), firstTick);
    QCOMPARE(closer.boxes.size(), falls ? 1 : 0);
    QCOMPARE(form.Label3->text(), falls ? QStringLiteral("Over") : QString());
    QCOMPARE(form.Timer1->isActive(), !falls);
    QVERIFY(game.state().LeftTenths >= 0);
    QCOMPARE(game.cues().count(QStringLiteral("ZEITNOT")), 0);
}

QTEST_MAIN(tst_CountdownTick)
#include "tst_countdowntick.moc"

void tst_CountdownTick::stoppedFaceShowsWhatIsLeft_data() {
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("onTimeMs");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<int>("leftTenths");
    QTest::addColumn<int>("rightTenths");
    const QStringList untouched{"0", "5", "00", "0"};
    // A push or pause between a whole tenth and its timer event, which
    // comes later or never.
    QTest::newRow("push after a tenth, before its event")
        << 1 << 1000 << 150 << false << QStringList{"0", "4", "58", "9"} << untouched << 2989
        << 3000;
    QTest::newRow("pause after a tenth, before its event")
        << 0 << 450 << 70 << true << QStringList{"0", "4", "59", "5"} << untouched << 2995 << 3000;
    // Moves of 13 ms, each over before its countdown's first event: 1313 ms
    // on the left, 1300 on the right.
    QTest::newRow("200 pushes shorter than a tenth")
        << 200 << 0 << 13 << true << QStringList{"0", "4", "58", "7"}
        << QStringList{"0", "4", "58", "7"} << 2987 << 2987;
}

void tst_CountdownTick::stoppedFaceShowsWhatIsLeft() {
    QFETCH(int, pushes);
    QFETCH(int, onTimeMs);
    QFETCH(int, lateMs);
    QFETCH(bool, pause);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(int, leftTenths);
    QFETCH(int, rightTenths);
    GameDriver game;
    Form1& form = game.form();
    form.Command1_Click();
    game.pass(onTimeMs);
    for (int i = 0; i < pushes; ++i) {
        game.jump(lateMs);
        i % 2 == 0 ? form.Command2_Click() : form.Command1_Click();
    }
    if (pause) {
        game.jump(lateMs);
        form.CommPause_Click();
    }
    QCOMPARE(faceCaptions(form.side(Side::Left).face), left);
    QCOMPARE(game.state().LeftTenths, leftTenths);
    QCOMPARE(game.state().RightTenths, rightTenths);
    QCOMPARE(faceCaptions(form.side(Side::Right).face), right);
}
