/*
 * Checks the random source and the colours drawn from it. The sequence is fixed and each generator
 * starts it afresh, so the statistical limits used here give the same result on every run.
 */
#include "info/RandomSource.h"

#include <QtTest>

class tst_RandomSource : public QObject {
    Q_OBJECT
private slots:
    void freshGeneratorsGiveTheSameSequence();
    void valuesSpreadOverZeroToBelowOne();
    void colourComponentsNeverReach255();
    void colourDrawsRedThenGreenThenBlue();
};

void tst_RandomSource::freshGeneratorsGiveTheSameSequence() {
    RandomSource first;
    RandomSource second;
    QSet<float> distinct;
    for (int i = 0; i < 1000; ++i) {
        const float value = first.next();
        // Drawing from the two in turn would expose shared state: the second would then get the
        // following value, not the same one.
        QCOMPARE(second.next(), value);
        distinct.insert(value);
    }
    QVERIFY(distinct.size() > 990);
}

void tst_RandomSource::valuesSpreadOverZeroToBelowOne() {
    RandomSource random;
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float value = random.next();
        QVERIFY2(value >= 0.0f && value < 1.0f, qPrintable(QString::number(double(value))));
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // An even spread puts about 20 of the 200000 draws below 0.0001 and about as many above
    // 0.9999.
    QVERIFY(lowest < 0.0001f);
    QVERIFY(highest > 0.9999f);
}

void tst_RandomSource::colourComponentsNeverReach255() {
    RandomSource random;
    int highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const QColor color = randomColor(random);
        for (int component : {color.red(), color.green(), color.blue()}) {
            QVERIFY(component >= 0 && component <= 254);
            highest = std::max(highest, component);
        }
    }
    QCOMPARE(highest, 254);
}

// The first values of the fixed sequence, worked out apart from this code:
// 0.472116..., 0.216394..., 0.880988..., 0.610264..., 0.878806..., 0.351322...
// Each component is the whole part of its value times 255, in draw order.
void tst_RandomSource::colourDrawsRedThenGreenThenBlue() {
    RandomSource random;
    // 0.880988 * 255 = 224.65 gives 224, so the fraction is cut, not rounded. The second colour
    // continues with draws four to six.
    QCOMPARE(randomColor(random), QColor(120, 55, 224));
    QCOMPARE(randomColor(random), QColor(155, 224, 89));

    RandomSource values;
    QCOMPARE(values.next(), 0.47211629152297974f);
    QCOMPARE(values.next(), 0.21639490127563477f);
    QCOMPARE(values.next(), 0.8809880614280701f);
}

QTEST_MAIN(tst_RandomSource)
#include "tst_randomsource.moc"
