/*
 * Checks how a game log names its file, formats its entries and behaves when writing fails. Most
 * tests give a GameLog a fake clock, a temporary folder and a fixed locale, write through it and
 * compare the file's bytes; the formatting functions are also tested on their own. The clock
 * decides which file is written, while the time passed with an entry decides its stamp. The
 * failure tests announce the expected warning before the write, because Qt Test matches only
 * messages that come later. Helper objects change process-wide settings or hold a thread, and undo
 * this when their scope ends.
 */
#include "options/GameLog.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Fixed so that dates read 25.01.02 and times use 24 hours, whatever the machine's own locale is.
const QLocale German(QLocale::German, QLocale::Germany);

// Opened without text translation, so \r\n is compared as stored. A file that is missing or cannot
// be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens a reader on a FIFO once the timeout has passed, unless stopped first:
// a write that waits for a reader then fails the test instead of hanging it.
class LateReader {
public:
    LateReader(const QByteArray& fifo, std::chrono::milliseconds timeout)
        : thread_([this, fifo, timeout] {
              std::unique_lock lock(mutex_);
              // wait_for returns the value of stop_: true ends the thread without opening
              // anything, false means the timeout passed. O_NONBLOCK lets the read end open at
              // once even if no writer is there yet.
              if (!stopped_.wait_for(lock, timeout, [this] { return stop_; }))
                  fd_ = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
          }) {}
    ~LateReader() {
        // The thread has to be joined before fd_ is looked at, and before the mutex and condition
        // variable it uses are destroyed.
        stop();
        if (fd_ >= 0)
            ::close(fd_);
    }
    // True when the reader had to be opened.
    bool stop() {
        {
            // Set under the mutex so that the thread cannot check the flag, miss the change and
            // then sleep through the notification.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_one();
        // stop() runs again from the destructor after a test has called it, and joining a thread
        // twice would throw.
        if (thread_.joinable())
            thread_.join();
        // After the join fd_ no longer changes, so it can be read without the lock. It is still -1
        // if the thread was stopped in time or its open failed.
        return fd_ >= 0;
    }
    // Meaningful after stop() has returned. The descriptor belongs to this object and is closed
    // with it.
    int fd() const { return fd_; }

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    int fd_ = -1;
    // Declared last because members are initialised in order of declaration: the thread starts at
    // once and uses all the others.
    std::thread thread_;
};

// What a FIFO's reader gets without waiting.
QByteArray pendingBytes(int fd) {
    if (fd < 0)
        return {};
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // End of file (0, no writer) and an error such as EAGAIN (-1, a writer but no data) both
    // become an empty array.
    return n > 0 ? QByteArray(buffer, n) : QByteArray();
}

// A soft limit on the size of any file the process writes, with SIGXFSZ
// ignored so that a write beyond it is cut short or fails with EFBIG; the
// earlier limit and handler come back on destruction.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignored before the limit is lowered, since the signal's default action ends the process.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved limits so that the hard limit stays as it was; the soft one can
        // then be raised again without privileges.
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so there is no moment with the low limit and the
        // default signal action together.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// Makes a folder the current directory until destruction.
class CurrentDir {
public:
    // The old path is stored in the initialiser, before the body changes the directory.
    explicit CurrentDir(const QString& path) : saved_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentDir() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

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
    void notARegularFileIsRefusedAtOnce_data();
    void notARegularFileIsRefusedAtOnce();
    void cutShortWriteLeavesTheFileAsItWas_data();
    void cutShortWriteLeavesTheFileAsItWas();
};

// The name joins month and day without padding or a separator and leaves out the year. 25 January
// gives 1 and 25, 5 December gives 12 and 5, so both become 125 and share a file.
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
    // At exactly midnight the time is left out and the date stands alone; one second later it is
    // back.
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
        // In Qt's formats t stands for the time zone. The check does not look at quotes, so a
        // locale whose format contains a quoted t would fail here although its zone had been
        // removed.
        QVERIFY2(!format.contains(QLatin1Char('t')), qPrintable(format));
        QVERIFY2(!format.contains(QLatin1Char('(')), qPrintable(format));
        QVERIFY2(format.contains(QLatin1String("ss")), qPrintable(format));
    }
}

// Removing the zone also takes the brackets, comma or blank that set it off, on whichever side
// they stand. A t inside quotes is literal text and stays.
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
    // With an event line of -1 the minutes and seconds are left out and one blank follows the
    // text. The text already ends in a blank, so two precede the line end.
    QTest::newRow("start") << t << 0 << " Game started " << 0 << 0 << -1
                           << QByteArray("14:03:01 Move 0 Game started  \r\n");
    // With an event line of 0 the elapsed time follows the text. Its seconds are not padded: 0
    // minutes and 8 seconds read 0:8.
    QTest::newRow("move") << t << 1 << " Left moves " << 0 << 8 << 0
                          << QByteArray("14:03:01 Move 1 Left moves 0:8 elapsed\r\n");
    // Minutes are not turned into hours, so 62 minutes and 5 seconds read 62:5.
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
    // The file holds UTF-8 whatever the locale: the single character U+00FC becomes the two bytes
    // C3 BC.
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
    // The clock keeps this time in every row, even the midnight one, where only the entry's own
    // time differs. The file is therefore vemk125.txt throughout.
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
    // 5 December maps to the same vemk125.txt as 25 January, so this header has to land behind the
    // first game's entries.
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
    // Two seconds on, it is 00:00:01 on 6 March. The second entry goes to vemk36.txt but keeps the
    // stamp 23:59:59 it was given.
    clock.set(beforeMidnight.addSecs(2));
    log.WriteLogLine(beforeMidnight, 7, " Game resumed ", 0, 0, -1);

    QCOMPARE(fileBytes(dir.filePath("vemk35.txt")),
             QByteArray("23:59:59 Move 7 Game paused  \r\n"));
    QCOMPARE(fileBytes(dir.filePath("vemk36.txt")),
             QByteArray("23:59:59 Move 7 Game resumed  \r\n"));
    // The path follows the clock as well, so it already names the new day's file.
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
    // The test also fails if this warning does not come. The path is escaped because its dots
    // would otherwise match any character, and .+ demands that the system's reason is given.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^Game log: cannot open " + QRegularExpression::escape(path) + ": .+"));
    log.WriteLogLine(clock.now(), 0, " Game started ", 0, 0, -1);

    // The log is expected to report a missing folder and not to create it.
    GameLog missingFolder(clock, dir.filePath("no/such/folder"), German);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Game log: cannot open .*no/such/folder"));
    missingFolder.WriteLogHeader();
}

void tst_GameLog::notARegularFileIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO without a reader") << "fifo"
                                           << "not a regular file";
    QTest::newRow("FIFO with a reader") << "fifo with reader"
                                        << "not a regular file";
    QTest::newRow("link to a device") << "device"
                                      << "not a regular file";
}

void tst_GameLog::notARegularFileIsRefusedAtOnce() {
    // Opening a FIFO for writing waits for a reader; on the clock's only
    // thread that would stop the game while the running side's time is charged.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    FakeWallClock clock;
    clock.set(QDateTime(QDate(2002, 1, 25), QTime(14, 3, 1)));
    QTemporaryDir dir;
    const QString path = dir.filePath("vemk125.txt");
    // The POSIX calls take the path in the file system's encoding, not as a QString.
    const QByteArray nativePath = QFile::encodeName(path);
    int reader = -1;
    if (kind == "device") {
        // The device can be opened for writing without any wait or error, so the refusal has to
        // come from looking at the file's type.
        QVERIFY(QFile::link("/dev/null", path));
    } else {
        QCOMPARE(::mkfifo(nativePath.constData(), 0600), 0);
        if (kind == "fifo with reader") {
            // With a reader present, opening for writing would succeed at once. This row shows
            // that avoiding the wait is not enough and the type must be checked too.
            reader = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    }

    GameLog log(clock, dir.path(), German);
    QTest::ignoreMessage(QtWarningMsg, ("Game log: cannot open " + path + ": " + reason).toUtf8());
    QElapsedTimer elapsed;
    elapsed.start();
    bool readerNeeded = false;
    QByteArray received;
    {
        // Its five seconds lie well above the two allowed below, so a write that had to be rescued
        // fails both the reader check and the time check.
        LateReader lateReader(nativePath, std::chrono::seconds(5));
        log.WriteLogLine(clock.now(), 0, " Game started ", 0, 0, -1);
        // Stopped before its descriptor is asked for, because until then the thread might still
        // set it.
        readerNeeded = lateReader.stop();
        // Read inside the block, as the late reader closes its descriptor at the end of it. The
        // device row has no descriptor at all and gets an empty result.
        received = pendingBytes(reader >= 0 ? reader : lateReader.fd());
    }
    // Closed before the checks, because a failing QVERIFY returns from the function and would
    // leave the descriptor open.
    if (reader >= 0)
        ::close(reader);
    QVERIFY2(!readerNeeded, "the write waited for a reader");
    QVERIFY(elapsed.elapsed() < 2000);
    QCOMPARE(received, QByteArray());
}

void tst_GameLog::cutShortWriteLeavesTheFileAsItWas_data() {
    // Room left before the limit: none, part of the entry, all of the first
    // header line and part of the second.
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("room");
    QTest::newRow("entry, no room") << false << 0;
    QTest::newRow("entry, 5 bytes of room") << false << 5;
    // The first header line takes 34 bytes with its \r\n, so 40 bytes hold that line and 6 bytes
    // of the second.
    QTest::newRow("header, room for one line") << true << 40;
}

void tst_GameLog::cutShortWriteLeavesTheFileAsItWas() {
    // As on a full disk: the write stops part-way. A torn entry would have
    // the next one glued onto it.
    QFETCH(bool, header);
    QFETCH(int, room);
    FakeWallClock clock;
    clock.set(QDateTime(QDate(2002, 1, 25), QTime(14, 3, 1)));
    QTemporaryDir dir;
    // Declared after the temporary folder and so destroyed before it: the process has left the
    // folder by the time it is removed.
    const CurrentDir inDir(dir.path());
    GameLog log(clock, QString(), German); // the current directory, as the program runs
    log.WriteLogHeader();
    log.WriteLogLine(clock.now(), 0, " Game started ", 0, 0, -1);
    const QByteArray before = fileBytes("vemk125.txt");
    QCOMPARE(before, QByteArray("Welcome to Tempovar by Brenwick!\r\n"
                                "It is 25.01.02 14:03:01 now\r\n"
                                "14:03:01 Move 0 Game started  \r\n"));

    // The warning names the absolute path although the log was given none. The canonical form is
    // needed because the temporary folder may be reached through a symbolic link.
    const QString absolutePath = QFileInfo(dir.path()).canonicalFilePath() + "/vemk125.txt";
    QTest::ignoreMessage(QtWarningMsg,
                         ("Game log: cannot write " + absolutePath + ": File too large").toUtf8());
    {
        // The limit applies to the file's total size, so the bytes already there are added to the
        // room. The block ends it before the file is read and written again.
        FileSizeLimit limit(before.size() + room);
        if (header)
            log.WriteLogHeader();
        else
            log.WriteLogLine(clock.now(), 1, " Left moves ", 0, 8, 0);
    }
    // Whatever part of the entry reached the file must have been taken back, down to the last
    // byte.
    QCOMPARE(fileBytes("vemk125.txt"), before);

    // The same log object has to recover by itself: once there is room, the next entry starts on a
    // line of its own.
    log.WriteLogLine(clock.now(), 1, " Right moves ", 0, 12, 0);
    QCOMPARE(fileBytes("vemk125.txt"), before + "14:03:01 Move 1 Right moves 0:12 elapsed\r\n");
}

// Nothing here needs a window, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(tst_GameLog)
#include "tst_gamelog.moc"
