/*
 * Checks the countdown arithmetic without a timer or a real clock: each test passes in the clock
 * reading, in milliseconds, and expects whole tenths of a second back. The first three tests drive
 * a Countdown through reset, start and stop; the others call the free functions faceDigitsOf and
 * warningDue, which work on tenths alone. Tests with a _data partner run once for each row it
 * adds.
 */
#include "clock/Countdown.h"

#include <QTest>

class tst_Countdown : public QObject {
    Q_OBJECT
private slots:
    void remainingFollowsRunningTime();
    void stoppedPartOfTenthIsCarried();
    void neverBelowZero();
    void faceDigits_data();
    void faceDigits();
    void warningOncePerWholeSecond_data();
    void warningOncePerWholeSecond();
    void lateEventWarnsAtMostOnce_data();
    void lateEventWarnsAtMostOnce();
};

void tst_Countdown::remainingFollowsRunningTime() {
    Countdown countdown;
    countdown.reset(3000);
    QCOMPARE(countdown.remainingTenths(500), 3000);
    countdown.start(1000);
    QCOMPARE(countdown.remainingTenths(1099), 3000);
    QCOMPARE(countdown.msToNextTenth(1099), 1);
    QCOMPARE(countdown.remainingTenths(1100), 2999);
    QCOMPARE(countdown.msToNextTenth(1100), 100);
    // 123456 ms hold 1234 whole tenths; the 56 ms left over do not count yet.
    QCOMPARE(countdown.remainingTenths(1000 + 123456), 3000 - 1234);
    // Starting a running countdown again changes nothing.
    countdown.start(5000);
    QCOMPARE(countdown.remainingTenths(1000 + 123456), 3000 - 1234);
}

void tst_Countdown::stoppedPartOfTenthIsCarried() {
    Countdown countdown;
    countdown.reset(3000);
    // Five runs of 150 ms each: 750 ms in all, though each run alone ends
    // halfway through a tenth.
    qint64 now = 0;
    for (int run = 0; run < 5; ++run) {
        countdown.start(now);
        now += 150;
        countdown.stop(now);
        now += 1000; // the other side runs
    }
    QVERIFY(!countdown.isRunning());
    // 750 ms make 7 whole tenths and leave 50 ms over, so the next tenth is due 50 ms into the
    // sixth run. Rounding each run down by itself would give only 5 tenths.
    QCOMPARE(countdown.remainingTenths(now), 3000 - 7);
    countdown.start(now);
    QCOMPARE(countdown.msToNextTenth(now), 50);
    QCOMPARE(countdown.remainingTenths(now + 50), 3000 - 8);

    // Reset comes while the countdown runs: it must also stop it, or the 10 seconds that follow
    // would be taken off the 600.
    countdown.reset(600);
    QCOMPARE(countdown.remainingTenths(now + 10000), 600);
    QVERIFY(!countdown.isRunning());
}

void tst_Countdown::neverBelowZero() {
    Countdown countdown;
    countdown.reset(5);
    countdown.start(0);
    // After 499 ms only 4 of the 5 tenths have passed in full; the last goes at exactly 500 ms.
    QCOMPARE(countdown.remainingTenths(499), 1);
    QCOMPARE(countdown.remainingTenths(500), 0);
    QCOMPARE(countdown.remainingTenths(86'400'000), 0);
}

void tst_Countdown::faceDigits_data() {
    QTest::addColumn<qint32>("tenths");
    QTest::addColumn<QList<qint32>>("digits");
    // Digits stand as hours, minutes, seconds, tenths: 2999 tenths are 299.9 seconds, that is 4
    // minutes, 59 seconds and 9 tenths.
    QTest::newRow("2999") << 2999 << QList<qint32>{0, 4, 59, 9};
    QTest::newRow("1805") << 1805 << QList<qint32>{0, 3, 0, 5};
    QTest::newRow("1790") << 1790 << QList<qint32>{0, 2, 59, 0};
    QTest::newRow("599") << 599 << QList<qint32>{0, 0, 59, 9};
    QTest::newRow("9") << 9 << QList<qint32>{0, 0, 0, 9};
    QTest::newRow("0") << 0 << QList<qint32>{0, 0, 0, 0};
    QTest::newRow("36000") << 36000 << QList<qint32>{1, 0, 0, 0};
    QTest::newRow("35999") << 35999 << QList<qint32>{0, 59, 59, 9};
    QTest::newRow("359399") << 359399 << QList<qint32>{9, 58, 59, 9};
}

void tst_Countdown::faceDigits() {
    QFETCH(qint32, tenths);
    QFETCH(QList<qint32>, digits);
    const FaceDigits face = faceDigitsOf(tenths);
    QCOMPARE((QList<qint32>{face.hours, face.minutes, face.seconds, face.tenths}), digits);
}

void tst_Countdown::warningOncePerWholeSecond_data() {
    QTest::addColumn<qint16>("limit");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint32>("first");
    // The marks are the whole seconds strictly between 0 and the limit: 1790, 1780 and so on down
    // to 10 make 179.
    QTest::newRow("three minutes") << qint16(1800) << 179 << 1790;
    QTest::newRow("one minute") << qint16(600) << 59 << 590;
}

void tst_Countdown::warningOncePerWholeSecond() {
    QFETCH(qint16, limit);
    QFETCH(int, count);
    QFETCH(qint32, first);
    // One tenth per event, from well above the limit down to 0.
    QList<qint32> warnedAt;
    for (qint32 t = 5000; t > 0; --t)
        if (warningDue(t, t - 1, limit))
            warnedAt << t - 1;
    QCOMPARE(warnedAt.size(), count);
    QCOMPARE(warnedAt.first(), first);
    QCOMPARE(warnedAt.last(), 10);
    for (qint32 t : warnedAt)
        QCOMPARE(t % 10, 0);
    QVERIFY(!warnedAt.contains(qint32(limit)));
    QVERIFY(!warnedAt.contains(0));
}

void tst_Countdown::lateEventWarnsAtMostOnce_data() {
    QTest::addColumn<qint32>("before");
    QTest::addColumn<qint32>("after");
    QTest::addColumn<bool>("warned");
    // Limit 1800 throughout.
    QTest::newRow("passes one mark") << 1795 << 1783 << true;
    // Ten marks, 1790 to 1700, lie in this one step, yet they give a single answer and so a single
    // warning.
    QTest::newRow("passes several marks") << 1795 << 1700 << true;
    QTest::newRow("lands on a mark") << 1795 << 1790 << true;
    QTest::newRow("stops short of a mark") << 1795 << 1791 << false;
    QTest::newRow("from above the limit") << 2500 << 1789 << true;
    QTest::newRow("reaches only the limit") << 1805 << 1800 << false;
    // A mark counts when a step lands on it, not when the step starts from it, so no mark warns
    // twice.
    QTest::newRow("unchanged on a mark") << 1790 << 1790 << false;
    QTest::newRow("from 15 to the fall") << 15 << 0 << true;
    // The step starts on the mark 10, and 0 is not a mark.
    QTest::newRow("from 10 to the fall") << 10 << 0 << false;
    QTest::newRow("stays at 0") << 0 << 0 << false;
}

void tst_Countdown::lateEventWarnsAtMostOnce() {
    QFETCH(qint32, before);
    QFETCH(qint32, after);
    QFETCH(bool, warned);
    QCOMPARE(warningDue(before, after, 1800), warned);
}

QTEST_APPLESS_MAIN(tst_Countdown)
#include "tst_countdown.moc"
