/*
 * Checks the time that the log reports for one move of the left player, with pauses taken off.
 * Each data row gives the wall-clock moments at which the move starts, is paused, is resumed and
 * ends. The test sets the fake clock to each moment and calls the form's click handlers in the
 * same order, then compares the last log line. An earlier game with a pause of its own is played
 * first, so that anything it leaves behind would show up in the result.
 */
#include "support/GameDriver.h"

namespace {

// Builds a moment in January 2002. The day matters just for moves that cross midnight, such as
// 23:59:30 on the 25th to 00:00:40 on the 26th.
QDateTime At(const QString& hhmmss, int day = 25) {
    return QDateTime(QDate(2002, 1, day), QTime::fromString(hhmmss, QStringLiteral("HH:mm:ss")));
}

// One interruption: the clock reads from when the pause button is clicked and to when the left
// player's button resumes the move.
struct Pause {
    QDateTime from;
    QDateTime to;
};

} // namespace

// Lets a test-data column carry a list of pauses; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Pause>)

class tst_MoveTiming : public QObject {
    Q_OBJECT
private slots:
    void moveTime_data();
    void moveTime();
};

// The expected text is minutes and seconds without padding and without hours: 10:20:50 to 11:22:55
// is 1 h 2 min 5 s, logged as 62:5.
void tst_MoveTiming::moveTime_data() {
    QTest::addColumn<bool>("firstMove");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QList<Pause>>("pauses");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("20 s") << false << At("10:20:50") << QList<Pause>{} << At("10:21:10")
                          << QByteArray("0:20");
    QTest::newRow("across the hour")
        << false << At("10:59:50") << QList<Pause>{} << At("11:00:20") << QByteArray("0:30");
    QTest::newRow("59 min 20 s") << false << At("10:20:50") << QList<Pause>{} << At("11:20:10")
                                 << QByteArray("59:20");
    QTest::newRow("over an hour") << false << At("10:20:50") << QList<Pause>{} << At("11:22:55")
                                  << QByteArray("62:5");
    QTest::newRow("exactly an hour")
        << false << At("10:00:00") << QList<Pause>{} << At("11:00:00") << QByteArray("60:0");
    QTest::newRow("across midnight")
        << false << At("23:59:30") << QList<Pause>{} << At("00:00:40", 26) << QByteArray("1:10");
    // The end lies two minutes before the start; the negative span is logged as zero.
    QTest::newRow("clock set back")
        << false << At("10:00:00") << QList<Pause>{} << At("09:58:00") << QByteArray("0:0");
    QTest::newRow("one pause") << false << At("10:00:30")
                               << QList<Pause>{{At("10:00:40"), At("10:01:20")}} << At("10:01:30")
                               << QByteArray("0:20");
    QTest::newRow("pause over a minute's turn")
        << false << At("10:00:50") << QList<Pause>{{At("10:01:00"), At("10:01:30")}}
        << At("10:02:10") << QByteArray("0:50");
    // Pauses add up: 5 minutes less 60 s and 30 s leaves 210 s, or 3:30.
    QTest::newRow("two pauses") << false << At("10:00:00")
                                << QList<Pause>{{At("10:01:00"), At("10:02:00")},
                                                {At("10:03:00"), At("10:03:30")}}
                                << At("10:05:00") << QByteArray("3:30");
    QTest::newRow("pause of 59 min")
        << false << At("10:59:00") << QList<Pause>{{At("11:00:00"), At("11:59:00")}}
        << At("12:00:00") << QByteArray("2:0");
    QTest::newRow("first move") << true << At("10:00:00") << QList<Pause>{} << At("10:00:45")
                                << QByteArray("0:45");
    QTest::newRow("first move with a pause")
        << true << At("10:00:00") << QList<Pause>{{At("10:00:10"), At("10:00:40")}}
        << At("10:01:00") << QByteArray("0:30");
}

void tst_MoveTiming::moveTime() {
    QFETCH(bool, firstMove);
    QFETCH(QDateTime, from);
    QFETCH(QList<Pause>, pauses);
    QFETCH(QDateTime, to);
    QFETCH(QByteArray, logged);
    GameDriver game;
    Form1& form = game.form();
    // An earlier game, unlogged, whose last pause was never taken off a move.
    form.Command1_Click();
    // If this pause survived the reset, the later 45-second first move would not be logged as
    // 0:45.
    form.CommPause_Click();
    game.jump(600'000);
    form.Command1_Click();
    form.CommReset_Click();

    // Switched on after the earlier game, so its entries stay out of the log.
    game.setLogging(true);
    // Only the wall clock moves: no countdown runs out however long a move is.
    if (!firstMove) {
        game.fake.wallClock.set(from.addSecs(-5));
        form.Command2_Click();
    }
    game.fake.wallClock.set(from);
    form.Command1_Click(); // the left player's move begins
    for (const Pause& pause : pauses) {
        game.fake.wallClock.set(pause.from);
        form.CommPause_Click();
        game.fake.wallClock.set(pause.to);
        form.Command1_Click();
    }
    game.fake.wallClock.set(to);
    // Ends the left player's move, which writes the line under test.
    form.Command2_Click();

    // The last of the lines split off is the empty rest after the final LF.
    const QList<QByteArray> lines = game.fake.logBytes().split('\n');
    // Splitting at LF leaves the CR on the line, hence the \r in the expected text. The first row
    // expects 10:21:10 Move 1 Left moves 0:20 elapsed.
    QCOMPARE(lines.at(lines.size() - 2), to.toString(QStringLiteral("HH:mm:ss")).toUtf8() +
                                             " Move 1 Left moves " + logged + " elapsed\r");
}

QTEST_MAIN(tst_MoveTiming)
#include "tst_movetiming.moc"
