/*
 * Checks as a table which Qt platform list the program prefers, given the user's own platform
 * choice and the display name. A list is expected only when the user has chosen nothing and a
 * display is named; otherwise the function must return no value.
 */
#include "app/PlatformChoice.h"

#include <QTest>

// The environment comes in as values: the test itself runs with the
// variable set to offscreen.
class tst_PlatformChoice : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void tst_PlatformChoice::choice_data() {
    QTest::addColumn<QByteArray>("chosenPlatform");
    QTest::addColumn<QByteArray>("display");
    // Empty: nothing is set, Qt chooses.
    QTest::addColumn<QByteArray>("expected");

    // A null array and an empty one both count as empty. The rows use both, so a variable that is
    // set but blank must act like one that is not set.
    const QByteArray unset;
    const QByteArray empty("");
    QTest::newRow("unset, X server named")
        << unset << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("empty, X server named")
        << empty << QByteArray(":1") << QByteArray("xcb;wayland");
    QTest::newRow("unset, remote X server")
        << unset << QByteArray("localhost:10.0") << QByteArray("xcb;wayland");
    QTest::newRow("unset, no DISPLAY") << unset << unset << QByteArray();
    QTest::newRow("unset, empty DISPLAY") << unset << empty << QByteArray();
    QTest::newRow("user's wayland kept")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("user's offscreen kept")
        << QByteArray("offscreen") << QByteArray(":0") << QByteArray();
    // The user's order is the reverse of the preferred one and must not be rearranged.
    QTest::newRow("user's list kept")
        << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray();
    QTest::newRow("user's xcb kept, no DISPLAY") << QByteArray("xcb") << unset << QByteArray();
}

void tst_PlatformChoice::choice() {
    QFETCH(QByteArray, chosenPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, expected);

    const std::optional<QByteArray> platforms = preferredPlatforms(chosenPlatform, display);
    // No value is required where the row expects an empty array; an optional holding an empty
    // array would fail here.
    QCOMPARE(platforms.has_value(), !expected.isEmpty());
    if (platforms)
        QCOMPARE(*platforms, expected);
}

// No application object is created, so the test itself loads no platform plugin.
QTEST_APPLESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
