#include "clock/FieldValue.h"

#include <QTest>

class tst_FieldValue : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
};

void tst_FieldValue::conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    QTest::newRow("leading zero") << "05"
                                  << "C" << true << 5;
    QTest::newRow("double zero") << "00"
                                 << "C" << true << 0;
    QTest::newRow("blanks around") << "  7 "
                                   << "C" << true << 7;
    QTest::newRow("half to even down") << "2.5"
                                       << "C" << true << 2;
    QTest::newRow("half to even up") << "3.5"
                                     << "C" << true << 4;
    QTest::newRow("fraction rounds") << "4.6"
                                     << "C" << true << 5;
    QTest::newRow("locale comma") << "2,5"
                                  << "de_DE" << true << 2;
    QTest::newRow("lowest") << "-32768"
                            << "C" << true << -32768;
    QTest::newRow("highest") << "32767"
                             << "C" << true << 32767;
    QTest::newRow("above 16 bits") << "32768"
                                   << "C" << false << 0;
    QTest::newRow("far above") << "12345678"
                               << "C" << false << 0;
    QTest::newRow("letter") << "x"
                            << "C" << false << 0;
    QTest::newRow("digit then letter") << "5a"
                                       << "C" << false << 0;
    QTest::newRow("empty") << ""
                           << "C" << false << 0;
    QTest::newRow("blank") << "   "
                           << "C" << false << 0;
}

void tst_FieldValue::conversion() {
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(bool, converts);
    QFETCH(int, value);

    const std::optional<qint16> result = fieldValue(text, QLocale(locale));
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(int(*result), value);
}

QTEST_APPLESS_MAIN(tst_FieldValue)
#include "tst_fieldvalue.moc"
