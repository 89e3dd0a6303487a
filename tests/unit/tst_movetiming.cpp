#include "support/GameDriver.h"

#include "setup/Dialog.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A wall-clock reading on 25 January 2002 (or another day), "HH:mm:ss" or
// "HH:mm:ss.zzz".
QDateTime clockAt(const QString& time, int day = 25) {
    const QString format =
        time.size() > 8 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss");
    return QDateTime(QDate(2002, 1, day), QTime::fromString(time, format));
}

// One interruption: the clock reads from when the pause button is clicked and to when the left
// player's button resumes the move.
struct Pause {
    QDateTime from;
    QDateTime to;
};

// One entry of the log as its bytes give it: the time stamp it begins with,
// the rest of its text, and the seconds of its "M:S elapsed" (-1 without one).
struct Entry {
    QTime stamp;
    QByteArray text;
    int elapsedSecs = -1;
};

QList<Entry> entriesOf(const QByteArray& log) {
    static const QRegularExpression elapsed(QStringLiteral(" (\\d+):(\\d+) elapsed$"));
    QList<Entry> entries;
    QList<QByteArray> lines = log.split('\n');
    lines.removeLast(); // the empty rest after the final line end
    for (const QByteArray& line : lines) {
        Entry entry;
        entry.stamp =
            QTime::fromString(QString::fromUtf8(line.left(8)), QStringLiteral("HH:mm:ss"));
        entry.text = line.mid(8).chopped(1); // without the CR of the line end
        const QRegularExpressionMatch m = elapsed.match(QString::fromUtf8(entry.text));
        if (m.hasMatch())
            entry.elapsedSecs = 60 * m.captured(1).toInt() + m.captured(2).toInt();
        entries << entry;
    }
    return entries;
}

// Whole seconds from one stamp to a later one of the same day; none when
// the clock went back.
int stampSecs(const Entry& from, const Entry& to) {
    return std::max(0, int(from.stamp.secsTo(to.stamp)));
}

} // namespace

// Lets a test-data column carry a list of pauses; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Pause>)

class tst_MoveTiming : public QObject {
    Q_OBJECT
private slots:
    void moveTime_data();
    void moveTime();
    void oneMinuteFlagFall_data();
    void oneMinuteFlagFall();
};

void tst_MoveTiming::moveTime_data() {
    QTest::addColumn<bool>("firstMove");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QList<Pause>>("pauses");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("20 s") << false << clockAt("10:20:50") << QList<Pause>{} << clockAt("10:21:10")
                          << QByteArray("0:20");
    QTest::newRow("across the hour") << false << clockAt("10:59:50") << QList<Pause>{}
                                     << clockAt("11:00:20") << QByteArray("0:30");
    QTest::newRow("59 min 20 s") << false << clockAt("10:20:50") << QList<Pause>{}
                                 << clockAt("11:20:10") << QByteArray("59:20");
    QTest::newRow("over an hour") << false << clockAt("10:20:50") << QList<Pause>{}
                                  << clockAt("11:22:55") << QByteArray("62:5");
    QTest::newRow("exactly an hour") << false << clockAt("10:00:00") << QList<Pause>{}
                                     << clockAt("11:00:00") << QByteArray("60:0");
    QTest::newRow("across midnight") << false << clockAt("23:59:30") << QList<Pause>{}
                                     << clockAt("00:00:40", 26) << QByteArray("1:10");
    QTest::newRow("clock set back") << false << clockAt("10:00:00") << QList<Pause>{}
                                    << clockAt("09:58:00") << QByteArray("0:0");
    QTest::newRow("one pause") << false << clockAt("10:00:30")
                               << QList<Pause>{{clockAt("10:00:40"), clockAt("10:01:20")}}
                               << clockAt("10:01:30") << QByteArray("0:20");
    QTest::newRow("pause over a minute's turn")
        << false << clockAt("10:00:50") << QList<Pause>{{clockAt("10:01:00"), clockAt("10:01:30")}}
        << clockAt("10:02:10") << QByteArray("0:50");
    QTest::newRow("two pauses") << false << clockAt("10:00:00")
                                << QList<Pause>{{clockAt("10:01:00"), clockAt("10:02:00")},
                                                {clockAt("10:03:00"), clockAt("10:03:30")}}
                                << clockAt("10:05:00") << QByteArray("3:30");
    QTest::newRow("pause of 59 min")
        << false << clockAt("10:59:00") << QList<Pause>{{clockAt("11:00:00"), clockAt("11:59:00")}}
        << clockAt("12:00:00") << QByteArray("2:0");
    QTest::newRow("first move") << true << clockAt("10:00:00") << QList<Pause>{}
                                << clockAt("10:00:45") << QByteArray("0:45");
    QTest::newRow("first move with a pause")
        << true << clockAt("10:00:00") << QList<Pause>{{clockAt("10:00:10"), clockAt("10:00:40")}}
        << clockAt("10:01:00") << QByteArray("0:30");

    // Each reading counts with the whole second its stamp shows, whatever
    // part of that second has passed.
    QTest::newRow("late in a second to early in one")
        << false << clockAt("14:03:00.900") << QList<Pause>{} << clockAt("14:03:03.100")
        << QByteArray("0:3");
    QTest::newRow("early in a second to late in one")
        << false << clockAt("14:03:00.100") << QList<Pause>{} << clockAt("14:03:02.900")
        << QByteArray("0:2");
    QTest::newRow("first move, late in a second to early in one")
        << true << clockAt("14:03:00.900") << QList<Pause>{} << clockAt("14:03:03.100")
        << QByteArray("0:3");
    QTest::newRow("pause begun late in a second, ended early in one")
        << false << clockAt("14:03:00.100")
        << QList<Pause>{{clockAt("14:03:05.900"), clockAt("14:03:10.100")}}
        << clockAt("14:03:20.900") << QByteArray("0:15");
    QTest::newRow("pause begun early in a second, ended late in one")
        << false << clockAt("14:03:00.900")
        << QList<Pause>{{clockAt("14:03:05.100"), clockAt("14:03:10.900")}}
        << clockAt("14:03:20.100") << QByteArray("0:15");
    QTest::newRow("two pauses within their seconds")
        << false << clockAt("14:03:00.100")
        << QList<Pause>{{clockAt("14:03:01.100"), clockAt("14:03:02.900")},
                        {clockAt("14:03:04.100"), clockAt("14:03:05.900")}}
        << clockAt("14:03:09.900") << QByteArray("0:7");
    QTest::newRow("over an hour, late in a second to early in one")
        << false << clockAt("10:20:50.900") << QList<Pause>{} << clockAt("11:22:55.100")
        << QByteArray("62:5");
    QTest::newRow("across midnight within seconds")
        << false << clockAt("23:59:59.900") << QList<Pause>{} << clockAt("00:00:01.100", 26)
        << QByteArray("0:2");
    QTest::newRow("clock set back by a fraction across a second")
        << false << clockAt("10:00:01.100") << QList<Pause>{} << clockAt("10:00:00.900")
        << QByteArray("0:0");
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
    form.CommPause_Click();
    game.jump(600'000);
    form.Command1_Click();
    form.CommReset_Click();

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
    form.Command2_Click();

    // The last of the lines split off is the empty rest after the final LF.
    const QList<QByteArray> lines = game.fake.logBytes().split('\n');
    QCOMPARE(lines.at(lines.size() - 2), to.toString(QStringLiteral("HH:mm:ss")).toUtf8() +
                                             " Move 1 Left moves " + logged + " elapsed\r");

    // The time agrees with the stamps of the lines that bound the move: the
    // line of the push that began it, and those of its pauses and resumptions.
    if (from.date() != to.date())
        return; // the stamps carry no date
    const QList<Entry> entries = entriesOf(game.fake.logBytes());
    const qsizetype end = entries.size() - 1;
    const qsizetype begin = end - 1 - 2 * pauses.size();
    QCOMPARE(entries.at(begin).text, firstMove ? QByteArray(" Move 0 Game started  ")
                                               : QByteArray(" Move 1 Right moves 0:5 elapsed"));
    int pausedSecs = 0;
    for (qsizetype paused = begin + 1; paused < end; paused += 2) {
        QVERIFY(entries.at(paused).text.endsWith(" Game paused  "));
        QVERIFY(entries.at(paused + 1).text.endsWith(" Game resumed  "));
        pausedSecs += stampSecs(entries.at(paused), entries.at(paused + 1));
    }
    QCOMPARE(entries.at(end).elapsedSecs,
             std::max(0, stampSecs(entries.at(begin), entries.at(end)) - pausedSecs));
}

void tst_MoveTiming::oneMinuteFlagFall_data() {
    QTest::addColumn<QTime>("pushedAt"); // the wall clock as the starting push begins
    QTest::addColumn<int>("readingMs");  // how long each wall-clock reading of that push takes
    // The lines of the starting push and of the flag fall.
    QTest::addColumn<QByteArray>("started");
    QTest::addColumn<QByteArray>("fell");
    QTest::newRow("push late in a second, instant readings")
        << QTime(14, 2, 59, 999) << 0 << QByteArray("14:02:59 Move 0 Game started  ")
        << QByteArray("14:03:59 Move 1 Game over. Player Right player won.\r"
                      "For the last Left move 1:0 elapsed");
    QTest::newRow("push a millisecond before a second turns")
        << QTime(14, 2, 59, 999) << 1 << QByteArray("14:03:00 Move 0 Game started  ")
        << QByteArray("14:04:00 Move 1 Game over. Player Right player won.\r"
                      "For the last Left move 1:0 elapsed");
    QTest::newRow("push as a second turns")
        << QTime(14, 3, 0, 0) << 1 << QByteArray("14:03:00 Move 0 Game started  ")
        << QByteArray("14:04:00 Move 1 Game over. Player Right player won.\r"
                      "For the last Left move 1:0 elapsed");
    QTest::newRow("slow readings across a second")
        << QTime(14, 2, 59, 500) << 700 << QByteArray("14:03:00 Move 0 Game started  ")
        << QByteArray("14:04:00 Move 1 Game over. Player Right player won.\r"
                      "For the last Left move 1:0 elapsed");
}

// A game of one minute whose first move runs out: the flag falls exactly a
// minute of running time after the starting push and reads the wall clock at
// once, and its line still logs the whole minute, stamped one minute after
// the start, however long the push took to read the clocks.
void tst_MoveTiming::oneMinuteFlagFall() {
    QFETCH(QTime, pushedAt);
    QFETCH(int, readingMs);
    QFETCH(QByteArray, started);
    QFETCH(QByteArray, fell);
    GameDriver game;
    Form1& form = game.form();
    game.program().dialog().Text2->setText(QStringLiteral("1"));
    form.CommReset_Click();
    game.setLogging(true);
    game.fake.wallClock.set(QDateTime(QDate(2002, 1, 25), pushedAt));

    game.fake.wallClock.onRead = [&game, readingMs] { game.jump(readingMs); };
    form.Command1_Click();
    game.fake.wallClock.onRead = nullptr;
    MessageBoxAnswerer closer;
    game.pass(61'000);

    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(game.fake.logBytes(), started + "\r\n" + fell + "\r\n");
}

QTEST_MAIN(tst_MoveTiming)
#include "tst_movetiming.moc"
