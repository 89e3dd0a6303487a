#include "clock/Form1.h"
#include "info/Help.h"
#include "support/ActiveWindow.h"
#include "support/FakePlatform.h"
#include "support/FrameCentre.h"

#include <QAction>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

QColor backgroundOf(const Help& help) {
    return help.palette().color(QPalette::Window);
}

// The colours a fresh run's help window takes at its first two activations,
// worked out apart from this code from the fixed sequence's first six values
// (0.4721, 0.2164, 0.8810, then 0.6103, 0.8788, 0.3513), each times 255.
const QColor FirstColour(120, 55, 224);
const QColor SecondColour(155, 224, 89);

// F1 in the active main window.
Help& pressF1(FakeProgram& fake) {
    activateMain(fake);
    QTest::keyClick(&fake.program->form1(), Qt::Key_F1);
    return fake.program->help();
}

} // namespace

class tst_Help : public QObject {
    Q_OBJECT
private slots:
    void blueUntilTheFirstActivation();
    void activationFromTheMainWindowChangesTheColour();
    void activationFromAnotherProgramKeepsTheColour();
    void f1BringsTheSameWindowToTheFront();
    void onlyEnterAndSpacePressOk_data();
    void onlyEnterAndSpacePressOk();
};

void tst_Help::blueUntilTheFirstActivation() {
    FakeProgram fake;
    startActive(fake);
    QCOMPARE(backgroundOf(fake.program->help()), QColor(0, 0, 255));

    Help& help = pressF1(fake);
    QTRY_VERIFY(help.isActiveWindow());
    QCOMPARE(backgroundOf(help), FirstColour);
    QTRY_VERIFY(frameCentred(help));
    QVERIFY(fake.program->form1().isVisible());
    QCOMPARE(QApplication::focusWidget(), help.Command1);
}

void tst_Help::activationFromTheMainWindowChangesTheColour() {
    FakeProgram fake;
    startActive(fake);
    Help& help = pressF1(fake);
    QTRY_VERIFY(help.isActiveWindow());

    activateMain(fake);
    QCOMPARE(backgroundOf(help), FirstColour);
    help.activateWindow();
    QTRY_VERIFY(help.isActiveWindow());
    QCOMPARE(backgroundOf(help), SecondColour);
}

void tst_Help::activationFromAnotherProgramKeepsTheColour() {
    FakeProgram fake;
    startActive(fake);
    Help& help = pressF1(fake);
    QTRY_VERIFY(help.isActiveWindow());
    const QColor colour = backgroundOf(help);

    // What the application reports when another program takes the focus
    // and the user then comes back to the help window.
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(help.windowHandle());
    QCOMPARE(backgroundOf(help), colour);

    // The next move from the main window counts again.
    activateMain(fake);
    help.activateWindow();
    QTRY_VERIFY(help.isActiveWindow());
    QCOMPARE(backgroundOf(help), SecondColour);
}

void tst_Help::f1BringsTheSameWindowToTheFront() {
    FakeProgram fake;
    startActive(fake);
    Help& help = pressF1(fake);
    QTRY_VERIFY(help.isActiveWindow());

    QCOMPARE(&pressF1(fake), &help);
    QTRY_VERIFY(help.isActiveWindow());
    QCOMPARE(backgroundOf(help), SecondColour);
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows += qobject_cast<Help*>(window) != nullptr;
    QCOMPARE(windows, 1);
}

void tst_Help::onlyEnterAndSpacePressOk_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
}

void tst_Help::onlyEnterAndSpacePressOk() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    FakeProgram fake;
    startActive(fake);
    QPointer<Help> help = &pressF1(fake);
    QTRY_VERIFY(help->isActiveWindow());

    QTest::keyClick(help->Command1, Qt::Key(key));
    if (!closes) {
        QTest::qWait(0);
        QVERIFY(fake.program->helpSlot().exists());
        QVERIFY(help->isVisible());
        QCOMPARE(backgroundOf(*help), FirstColour);
        return;
    }
    QVERIFY(!fake.program->helpSlot().exists());
    QTRY_VERIFY(help.isNull());

    // The next use creates it afresh, blue again before its activation.
    QCOMPARE(backgroundOf(fake.program->help()), QColor(0, 0, 255));
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
