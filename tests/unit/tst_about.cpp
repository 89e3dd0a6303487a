#include "app/Label.h"
#include "app/Twips.h"
#include "clock/Form1.h"
#include "info/DotSurface.h"
#include "info/Help.h"
#include "info/InvertLine.h"
#include "info/LinkLabel.h"
#include "info/RandomSource.h"
#include "info/frmAbout.h"
#include "support/ActiveWindow.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <QtTest>
#include <functional>

namespace {

// Opens the About window from the main window's menu and stops its timer, so
// that the test alone decides when a tick comes. Dots are drawn only on a
// window that is on the screen.
frmAbout& openAbout(FakeProgram& fake) {
    fake.program->form1().mnuHelpAbout->trigger();
    frmAbout& about = fake.program->about();
    about.TimerAbout->stop();
    if (!QTest::qWaitForWindowExposed(&about))
        qFatal("the About window is not shown");
    return about;
}

// The version label of this build: its numbers in full, and the fixed month.
QString versionLabel() {
    return QStringLiteral("V. %1.%2.%3 May 2002")
        .arg(TEMPOVAR_VERSION_MAJOR)
        .arg(TEMPOVAR_VERSION_MINOR)
        .arg(TEMPOVAR_VERSION_PATCH);
}

void tickTimer(frmAbout& about, int times) {
    for (int i = 0; i < times; ++i)
        about.TimerAbout_Timer();
}

// What the window shows: the toolkit's copy of it, which the platform puts
// on the screen.
QImage onScreen(frmAbout& about) {
    return about.screen()
        ->grabWindow(about.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window drawn afresh, as it looks without dots.
QImage afresh(frmAbout& about) {
    return about.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of `area` where the window shows something else than its
// controls and background: its dots.
QRegion dotsIn(frmAbout& about, QRect area) {
    const QImage shown = onScreen(about);
    const QImage plain = afresh(about);
    QRegion dots;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.valid(x, y) && shown.pixel(x, y) != plain.pixel(x, y))
                dots += QRect(x, y, 1, 1);
    return dots;
}

bool hasDotsIn(frmAbout& about, QRect area) {
    return !dotsIn(about, area).isEmpty();
}

bool hasDotAt(frmAbout& about, QPoint point) {
    return hasDotsIn(about, QRect(point, QSize(1, 1)));
}

// A dot put on Label1 stays until the controls are next drawn afresh, which
// must be on the `ticks`-th tick from now.
void expectRedrawAfter(frmAbout& about, int ticks) {
    const QPoint onLabel = about.Label1->geometry().center();
    about.dotSurface->drawDot(onLabel, Qt::red, 5);
    tickTimer(about, ticks - 1);
    QVERIFY(hasDotAt(about, onLabel));
    tickTimer(about, 1);
    QVERIFY(!hasDotsIn(about, about.Label1->geometry()));
}

} // namespace

class tst_About : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tempovar")); }
    void opensBesideTheMainWindow();
    void versionTextWritesEveryNumberInFull_data();
    void versionTextWritesEveryNumberInFull();
    void eachDotTakesItsColourThenItsPlace();
    void aDotCoversOnlyItsOwnPixels();
    void exposedPartComesBackWithoutItsDots();
    void controlsAreDrawnOverTheDotsEveryTenthTick();
    void aboutAgainBringsTheSameWindowToTheFront();
    void reopeningStartsClean();
    void enterAndEscClose_data();
    void enterAndEscClose();
    void helpActivationShiftsTheLaterDots();
    void lineShowsTheInverseOfWhatLiesUnderIt_data();
    void lineShowsTheInverseOfWhatLiesUnderIt();
};

void tst_About::opensBesideTheMainWindow() {
    FakeProgram fake;
    startActive(fake);
    fake.program->form1().mnuHelpAbout->trigger();
    frmAbout& about = fake.program->about();
    QTRY_VERIFY(about.isActiveWindow());
    QVERIFY(fake.program->form1().isVisible());
    QVERIFY(!about.isModal());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tempovar"));
    QCOMPARE(about.lblVersion->text(), versionLabel());
    QCOMPARE(about.Label8->text(), QStringLiteral(TEMPOVAR_SITE_URL));
    QCOMPARE(QApplication::focusWidget(), about.cmdOK);
    QVERIFY(about.TimerAbout->isActive());
    QCOMPARE(about.TimerAbout->interval(), 500);
    QCOMPARE(about.geometry().topLeft(), twipsRect(2340, 1935, 0, 0).topLeft());
    QVERIFY(!hasDotsIn(about, about.rect()));
}

void tst_About::versionTextWritesEveryNumberInFull_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.1.0") << 2 << 1 << 0 << QStringLiteral("V. 2.1.0 May 2002");
    QTest::newRow("several digits") << 10 << 2 << 15 << QStringLiteral("V. 10.2.15 May 2002");
}

void tst_About::versionTextWritesEveryNumberInFull() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);
    QCOMPARE(versionText(qint16(major), qint16(minor), qint16(revision)), text);
}

void tst_About::eachDotTakesItsColourThenItsPlace() {
    FakeProgram fake;
    startActive(fake);
    frmAbout& about = openAbout(fake);
    // The first 45 values of the fixed sequence, worked out apart from this
    // code, five to a dot: red, green and blue (the whole part of each value
    // times 255), then the place as parts of the width and the height.
    struct Dot {
        QColor colour;
        float across;
        float down;
    };
    // Fewer than a redraw needs, so every dot stays.
    const Dot dots[] = {
        {QColor(120, 55, 224), 0.6102643f, 0.8788066f},
        {QColor(89, 88, 0), 0.88997597f, 0.050970674f},
        {QColor(83, 93, 89), 0.27596414f, 0.4560567f},
        {QColor(224, 194, 165), 0.81793404f, 0.62514704f},
        {QColor(240, 177, 105), 0.2197349f, 0.46308607f},
        {QColor(214, 151, 107), 0.37566274f, 0.32267177f},
        {QColor(40, 117, 159), 0.81991684f, 0.7162263f},
        {QColor(18, 245, 87), 0.62662965f, 0.53331435f},
        {QColor(198, 43, 193), 0.1649105f, 0.5822637f},
    };
    // The button and the icon box stand over the dots.
    const QRegion uncovered =
        QRegion(about.rect()) - about.cmdOK->geometry() - about.picIcon->geometry();
    for (const auto& [colour, across, down] : dots) {
        const QImage before = onScreen(about);
        tickTimer(about, 1);
        // Shown at once, with no event handled in between.
        const QImage after = onScreen(about);

        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        const QPoint centre(qRound(across * after.width()), qRound(down * after.height()));
        const QRect dot(centre - QPoint(2, 2), QSize(5, 5));
        QCOMPARE(changed, (uncovered & dot).boundingRect());
        if (uncovered.contains(centre))
            QCOMPARE(after.pixelColor(centre), colour);
    }
}

void tst_About::aDotCoversOnlyItsOwnPixels() {
    FakeProgram fake;
    startActive(fake);
    frmAbout& about = openAbout(fake);
    const QPoint first = twipsRect(300, 2900, 0, 0).topLeft(); // no control stands there
    about.dotSurface->drawDot(first, Qt::red, 5);
    const QRegion firstDot = dotsIn(about, about.rect());
    // A round dot 5 pixels across: its box without the corners.
    const QRect box(first - QPoint(2, 2), QSize(5, 5));
    QCOMPARE(firstDot.boundingRect(), box);
    QVERIFY(!firstDot.contains(box.topLeft()));

    // The next dot overlaps it: the first keeps every pixel the second has not.
    const QPoint shift(3, 1);
    about.dotSurface->drawDot(first + shift, Qt::blue, 5);
    const QRegion secondDot = firstDot.translated(shift);
    const QImage shown = onScreen(about);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (firstDot.contains(QPoint(x, y)))
                QCOMPARE(shown.pixelColor(x, y),
                         QColor(secondDot.contains(QPoint(x, y)) ? Qt::blue : Qt::red));
    QCOMPARE(dotsIn(about, about.rect()), firstDot + secondDot);
}

void tst_About::exposedPartComesBackWithoutItsDots() {
    FakeProgram fake;
    startActive(fake);
    frmAbout& about = openAbout(fake);
    const QPoint kept = twipsRect(300, 2900, 0, 0).topLeft();
    const QPoint lost = twipsRect(3000, 2900, 0, 0).topLeft();
    const QPoint onLabel = about.Label1->geometry().center();
    for (QPoint place : {kept, lost, onLabel})
        about.dotSurface->drawDot(place, Qt::red, 5);

    // What the platform sends when the right half comes back from under
    // another window.
    const QRect right(about.width() / 2, 0, about.width() - about.width() / 2, about.height());
    QPaintEvent exposed{QRegion(right)};
    QCoreApplication::sendEvent(about.windowHandle(), &exposed);
    QVERIFY(hasDotAt(about, kept));
    QVERIFY(hasDotAt(about, onLabel));
    QVERIFY(!hasDotsIn(about, right));

    // The rest keeps its dots until it is drawn afresh, the label with the
    // other controls at the tenth tick.
    tickTimer(about, 10);
    QVERIFY(!hasDotAt(about, onLabel));
    QVERIFY(hasDotAt(about, kept));
}

void tst_About::controlsAreDrawnOverTheDotsEveryTenthTick() {
    FakeProgram fake;
    startActive(fake);
    frmAbout& about = openAbout(fake);
    // A place where no control stands: its dots pile up.
    const QPoint background = twipsRect(300, 2900, 0, 0).topLeft();
    about.dotSurface->drawDot(background, Qt::green, 5);

    expectRedrawAfter(about, 10);
    const std::array<QWidget*, 8> controls{about.cmdOK,    about.Label1,        about.Label2,
                                           about.Label8,   about.picIcon,       about.lblVersion,
                                           about.Line1[0], about.lblDescription};
    for (QWidget* control : controls)
        QVERIFY2(!hasDotsIn(about, control->geometry()), control->metaObject()->className());
    QVERIFY(hasDotAt(about, background));

    expectRedrawAfter(about, 10);
    QVERIFY(hasDotAt(about, background));
}

void tst_About::aboutAgainBringsTheSameWindowToTheFront() {
    FakeProgram fake;
    startActive(fake);
    frmAbout& about = openAbout(fake);
    tickTimer(about, 3);
    const QImage dots = onScreen(about);

    activateMain(fake);
    QTest::keyClick(&fake.program->form1(), Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(about.isActiveWindow());
    QCOMPARE(&fake.program->about(), &about);
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows += qobject_cast<frmAbout*>(window) != nullptr;
    QCOMPARE(windows, 1);
    QCOMPARE(onScreen(about), dots);
    expectRedrawAfter(about, 7);
}

void tst_About::reopeningStartsClean() {
    FakeProgram fake;
    startActive(fake);
    QPointer<frmAbout> first = &openAbout(fake);
    tickTimer(*first, 12);
    first->close(); // the close box
    QVERIFY(!fake.program->aboutSlot().exists());
    QTRY_VERIFY(first.isNull());

    frmAbout& again = openAbout(fake);
    QVERIFY(again.isVisible());
    QVERIFY(!hasDotsIn(again, again.rect()));
    QCOMPARE(again.lblVersion->text(), versionLabel());
    expectRedrawAfter(again, 10);
}

void tst_About::enterAndEscClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusOnIcon");
    for (const auto& [name, key] :
         {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
          std::pair{"Esc", Qt::Key_Escape}}) {
        QTest::addRow("%s on OK", name) << int(key) << false;
        QTest::addRow("%s on the icon", name) << int(key) << true;
    }
}

void tst_About::enterAndEscClose() {
    QFETCH(int, key);
    QFETCH(bool, focusOnIcon);
    FakeProgram fake;
    startActive(fake);
    QPointer<frmAbout> about = &openAbout(fake);
    QTRY_VERIFY(about->isActiveWindow());
    QWidget* focus = focusOnIcon ? static_cast<QWidget*>(about->picIcon) : about->cmdOK;
    if (focusOnIcon)
        QTest::keyClick(about, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), focus);

    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(!about->isVisible());
    QVERIFY(!fake.program->aboutSlot().exists());
    QTRY_VERIFY(about.isNull());
    QVERIFY(fake.program->form1().isVisible());
}

void tst_About::helpActivationShiftsTheLaterDots() {
    // One run: a tick, something in between, two more ticks; the dots it leaves.
    auto dotsOfRun = [](const std::function<void(FakeProgram&)>& between) {
        FakeProgram fake;
        startActive(fake);
        frmAbout& about = openAbout(fake);
        tickTimer(about, 1);
        between(fake);
        tickTimer(about, 2);
        return onScreen(about);
    };
    const QImage plain = dotsOfRun([](FakeProgram&) {});
    QCOMPARE(dotsOfRun([](FakeProgram&) {}), plain);

    const QImage withHelp = dotsOfRun([](FakeProgram& fake) {
        activateMain(fake);
        QTest::keyClick(&fake.program->form1(), Qt::Key_F1);
        QTRY_VERIFY(fake.program->help().isActiveWindow());
    });
    QVERIFY(withHelp != plain);
    // The activation took exactly three values.
    const QImage threeDrawn = dotsOfRun([](FakeProgram& fake) {
        for (int i = 0; i < 3; ++i)
            fake.program->random().next();
    });
    QCOMPARE(withHelp, threeDrawn);
}

void tst_About::lineShowsTheInverseOfWhatLiesUnderIt_data() {
    QTest::addColumn<QBrush>("beneath");
    QTest::addColumn<QRgb>("line"); // what the line shows over a plain colour
    QTest::newRow("black") << QBrush(QColor(QRgb(0x000000))) << QRgb(0xFFFFFF);
    QTest::newRow("white") << QBrush(QColor(QRgb(0xFFFFFF))) << QRgb(0x000000);
    QTest::newRow("grey") << QBrush(QColor(QRgb(0x808080))) << QRgb(0x7F7F7F);
    QTest::newRow("a colour") << QBrush(QColor(QRgb(0x3366CC))) << QRgb(0xCC9933);
    // Stripes a few pixels wide and high, of four colours: the line shows
    // each pixel's own inverse.
    QImage stripes(12, 3, QImage::Format_RGB32);
    const QRgb colours[] = {0xFF0000, 0x00FF00, 0x123456, 0xFEDCBA};
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, colours[(x / 3 + y) % 4]);
    QTest::newRow("stripes") << QBrush(stripes) << QRgb(0);
}

void tst_About::lineShowsTheInverseOfWhatLiesUnderIt() {
    QFETCH(QBrush, beneath);
    QFETCH(QRgb, line);
    FakeProgram fake;
    startActive(fake);
    frmAbout& about = openAbout(fake);
    QPalette palette = about.palette();
    palette.setBrush(QPalette::Window, beneath);
    about.setPalette(palette);
    InvertLine* line1 = about.Line1[0];

    line1->hide();
    const QImage under = afresh(about);
    line1->show();
    const QImage drawn = afresh(about);

    // Two pixels high across its length; around it the window is untouched.
    const QRect band = line1->geometry();
    QCOMPARE(band, QRect(twipsToPixels(105), twipsToPixels(2400) - 1,
                         twipsToPixels(5654) - twipsToPixels(105), 2));
    QSet<QRgb> beneathLine;
    for (int y = band.top() - 2; y <= band.bottom() + 2; ++y)
        for (int x = band.left() - 2; x <= band.right() + 2; ++x) {
            const QRgb below = under.pixel(x, y) & 0xFFFFFF;
            QRgb expected = below;
            if (band.contains(x, y)) {
                beneathLine << below;
                expected = beneath.style() == Qt::SolidPattern ? line : ~below & 0xFFFFFF;
            }
            QCOMPARE(QString::number(drawn.pixel(x, y) & 0xFFFFFF, 16),
                     QString::number(expected, 16));
        }
    // What lay beneath was the background asked for.
    if (beneath.style() == Qt::SolidPattern)
        QCOMPARE(beneathLine, QSet<QRgb>{beneath.color().rgb() & 0xFFFFFF});
    else
        QCOMPARE(beneathLine.size(), 4);
}

QTEST_MAIN(tst_About)
#include "tst_about.moc"
