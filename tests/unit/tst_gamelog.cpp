#include "options/GameLog.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_GameLog : public QObject {
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
    void stamp_data();
    void stamp();
    void longTimeFormatDropsTheZone();
    void zoneIsDroppedWithItsFrame_data();
    void zoneIsDroppedWithItsFrame();
    void lines_data();
    void lines();
    void headerIsAppended();
    void entriesFollowTheCalendar();
    void unwritableLogIsReported();
};

void tst_GameLog::fileName_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::newRow("5 March") << QDate(2002, 3, 5) << "vemk35.txt";
    QTest::newRow("25 January") << QDate(2002, 1, 25) << "vemk125.txt";
    QTest::newRow("5 December shares it") << QDate(2002, 12, 5) << "vemk125.txt";
    QTest::newRow("31 December") << QDate(2002, 12, 31) << "vemk1231.txt";
    QTest::newRow("1 January") << QDate(2003, 1, 1) << "vemk11.txt";
}

void tst_GameLog::fileName() {
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(logFileName(date), name);
}

void tst_GameLog::stamp_data() {
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("general");

    QTest::newRow("24-hour") << "dd.MM.yyyy"
                             << "HH:mm:ss" << QTime(14, 3, 7) << "25.01.2002 14:03:07";
    QTest::newRow("no leading zero") << "dd.MM.yyyy"
                                     << "H:mm:ss" << QTime(9, 5, 7) << "25.01.2002 9:05:07";
    QTest::newRow("12-hour") << "M/d/yyyy"
                             << "h:mm:ss AP" << QTime(15, 5, 7) << "1/25/2002 3:05:07 PM";
    QTest::newRow("midnight") << "dd.MM.yyyy"
                              << "HH:mm:ss" << QTime(0, 0) << "25.01.2002";
    QTest::newRow("just after midnight") << "dd.MM.yyyy"
                                         << "HH:mm:ss" << QTime(0, 0, 1) << "25.01.2002 00:00:01";
}

void tst_GameLog::stamp() {
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QTime, time);
    QFETCH(QString, general);
    const QDateTime when(QDate(2002, 1, 25), time);
    QCOMPARE(generalDateText(when, QLocale::c(), dateFormat, timeFormat), general);
}

void tst_GameLog::longTimeFormatDropsTheZone() {
    for (const QLocale& locale :
         {QLocale::c(), German, QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::Catalan, QLocale::Spain)}) {
        const QString format = longTimeFormatWithoutZone(locale);
        QVERIFY2(!format.contains(QLatin1Char('t')), qPrintable(format));
        QVERIFY2(!format.contains(QLatin1Char('(')), qPrintable(format));
        QVERIFY2(format.contains(QLatin1String("ss")), qPrintable(format));
    }
}

void tst_GameLog::zoneIsDroppedWithItsFrame_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("withoutZone");
    QTest::newRow("after a blank") << "HH:mm:ss t"
                                   << "HH:mm:ss";
    QTest::newRow("after the designator") << "h:mm:ss AP t"
                                          << "h:mm:ss AP";
    QTest::newRow("in parentheses") << "H:mm:ss (t)"
                                    << "H:mm:ss";
    QTest::newRow("in brackets, long name") << "APh:mm:ss [tttt]"
                                            << "APh:mm:ss";
    QTest::newRow("after a comma") << "h:mm:ss AP, t"
                                   << "h:mm:ss AP";
    QTest::newRow("in front") << "t HH:mm:ss"
                              << "HH:mm:ss";
    QTest::newRow("quoted t stays") << "H 'at' mm:ss t"
                                    << "H 'at' mm:ss";
}

void tst_GameLog::zoneIsDroppedWithItsFrame() {
    // Otherwise the stamp, the last eight characters, would end in "()" or ",".
    QFETCH(QString, format);
    QFETCH(QString, withoutZone);
    QCOMPARE(timeFormatWithoutZone(format), withoutZone);
}

void tst_GameLog::lines_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("moveNo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("eventLine");
    QTest::addColumn<QByteArray>("bytes");

    const QTime t(14, 3, 1);
    QTest::newRow("start") << t << 0 << " Game started " << 0 << 0 << -1
                           << QByteArray("14:03:01 Move 0 Game started  \r\n");
    QTest::newRow("move") << t << 1 << " Left moves " << 0 << 8 << 0
                          << QByteArray("14:03:01 Move 1 Left moves 0:8 elapsed\r\n");
    QTest::newRow("long move") << t << 12 << " Right moves " << 62 << 5 << 0
                               << QByteArray("14:03:01 Move 12 Right moves 62:5 elapsed\r\n");
    QTest::newRow("paused") << t << 3 << " Game paused " << 0 << 0 << -1
                            << QByteArray("14:03:01 Move 3 Game paused  \r\n");
    QTest::newRow("resumed") << t << 3 << " Game resumed " << 0 << 0 << -1
                             << QByteArray("14:03:01 Move 3 Game resumed  \r\n");
    QTest::newRow("reset") << t << 0 << " Game reset  " << 0 << 0 << -1
                           << QByteArray("14:03:01 Move 0 Game reset   \r\n");
    QTest::newRow("game over") << t << 31
                               << " Game over. Left player wins.\rFor the last Right move " << 1
                               << 5 << 0
                               << QByteArray(
                                      "14:03:01 Move 31 Game over. Left player wins.\rFor the "
                                      "last Right move 1:5 elapsed\r\n");
    QTest::newRow("game over, left timed")
        << t << 4 << " Game over. Player Right player won.\rFor the last Left move " << 0 << 40 << 0
        << QByteArray("14:03:01 Move 4 Game over. Player Right player won.\rFor the last Left move "
                      "0:40 elapsed\r\n");
    QTest::newRow("name in UTF-8")
        << t << 2 << " J\u00fcrgen moves " << 0 << 3 << 0
        << QByteArray("14:03:01 Move 2 J\xc3\xbcrgen moves 0:3 elapsed\r\n");
    // At midnight the general date text is the date alone ("25.01.02" here).
    QTest::newRow("midnight stamp") << QTime(0, 0) << 5 << " Game paused " << 0 << 0 << -1
                                    << QByteArray("25.01.02 Move 5 Game paused  \r\n");
}

void tst_GameLog::lines() {
    QFETCH(QTime, time);
    QFETCH(int, moveNo);
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, eventLine);
    QFETCH(QByteArray, bytes);

    FakeWallClock clock;
    clock.set(QDateTime(QDate(2002, 1, 25), QTime(14, 3, 1)));
    QTemporaryDir dir;
    GameLog log(clock, dir.path(), German);
    log.WriteLogLine(QDateTime(QDate(2002, 1, 25), time), qint16(moveNo), text, minutes, seconds,
                     qint16(eventLine));
    QCOMPARE(fileBytes(dir.filePath("vemk125.txt")), bytes);
}

void tst_GameLog::headerIsAppended() {
    // A second game's header must not wipe the first game, nor another date
    // that shares the file name.
    FakeWallClock clock;
    QTemporaryDir dir;
    GameLog log(clock, dir.path(), German);
    clock.set(QDateTime(QDate(2002, 1, 25), QTime(14, 2, 55)));
    log.WriteLogHeader();
    log.WriteLogLine(clock.now(), 0, " Game started ", 0, 0, -1);
    clock.set(QDateTime(QDate(2002, 12, 5), QTime(9, 0, 0)));
    log.WriteLogHeader();

    QCOMPARE(fileBytes(dir.filePath("vemk125.txt")),
             QByteArray("Welcome to Tempovar by Brenwick!\r\n"
                        "It is 25.01.02 14:02:55 now\r\n"
                        "14:02:55 Move 0 Game started  \r\n"
                        "Welcome to Tempovar by Brenwick!\r\n"
                        "It is 05.12.02 09:00:00 now\r\n"));
}

void tst_GameLog::entriesFollowTheCalendar() {
    // The name is formed at each write from the clock, not from the entry's time.
    FakeWallClock clock;
    QTemporaryDir dir;
    GameLog log(clock, dir.path(), German);
    const QDateTime beforeMidnight(QDate(2002, 3, 5), QTime(23, 59, 59));
    clock.set(beforeMidnight);
    log.WriteLogLine(beforeMidnight, 7, " Game paused ", 0, 0, -1);
    clock.set(beforeMidnight.addSecs(2));
    log.WriteLogLine(beforeMidnight, 7, " Game resumed ", 0, 0, -1);

    QCOMPARE(fileBytes(dir.filePath("vemk35.txt")),
             QByteArray("23:59:59 Move 7 Game paused  \r\n"));
    QCOMPARE(fileBytes(dir.filePath("vemk36.txt")),
             QByteArray("23:59:59 Move 7 Game resumed  \r\n"));
    QCOMPARE(log.currentFilePath(), dir.filePath("vemk36.txt"));
}

void tst_GameLog::unwritableLogIsReported() {
    // A folder where the file should be cannot be opened, even by root.
    FakeWallClock clock;
    clock.set(QDateTime(QDate(2002, 1, 25), QTime(14, 3, 1)));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("vemk125.txt"));
    GameLog log(clock, dir.path(), German);
    const QString path = QDir(dir.path()).filePath("vemk125.txt");
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^Game log: cannot open " + QRegularExpression::escape(path) + ": .+"));
    log.WriteLogLine(clock.now(), 0, " Game started ", 0, 0, -1);

    GameLog missingFolder(clock, dir.filePath("no/such/folder"), German);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Game log: cannot open .*no/such/folder"));
    missingFolder.WriteLogHeader();
}

QTEST_GUILESS_MAIN(tst_GameLog)
#include "tst_gamelog.moc"
