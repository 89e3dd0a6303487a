/*
 * Drives the About window of a whole program on fakes and judges it by the pixels of its dot
 * surface, by its widgets and by its life in the program's slot. OpenAbout stops the real timer
 * and Tick calls the handler directly, so a test can count ticks exactly. The dots come from the
 * program's random source in a repeatable order, which lets tests foretell them or compare whole
 * images between runs. ExpectRedrawAfter checks on which tick the area of a control is cleared.
 */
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
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Opens the About window from the main window's menu and stops its timer, so
// that the test alone decides when a tick comes.
frmAbout& OpenAbout(FakeProgram& fake) {
    fake.program->form1().mnuHelpAbout->trigger();
    frmAbout& about = fake.program->about();
    about.TimerAbout->stop();
    return about;
}

void Tick(frmAbout& about, int times) {
    for (int i = 0; i < times; ++i)
        about.TimerAbout_Timer();
}

// The surface is transparent where nothing has been drawn, so a pixel with some alpha counts as a
// dot, whatever its colour.
bool HasDotAt(const frmAbout& about, QPoint point) {
    return qAlpha(about.Surface->image().pixel(point)) != 0;
}

bool HasDotsIn(const frmAbout& about, QRect area) {
    const QImage& image = about.Surface->image();
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. Points
    // outside the image are skipped.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// A dot put on Label1 stays until the controls are next drawn afresh, which
// must be on the `ticks`-th tick from now.
void ExpectRedrawAfter(frmAbout& about, int ticks) {
    const QPoint onLabel = about.Label1->geometry().center();
    about.Surface->drawDot(onLabel, Qt::red, 5);
    // Other dots may land on the marker meanwhile, but they leave the pixel non-transparent, so
    // only a clearing changes HasDotAt's answer.
    Tick(about, ticks - 1);
    QVERIFY(HasDotAt(about, onLabel));
    Tick(about, 1);
    QVERIFY(!HasDotsIn(about, about.Label1->geometry()));
}

} // namespace

class tst_About : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tempovar")); }
    void opensBesideTheMainWindow();
    void versionText_data();
    void versionText();
    void eachDotTakesItsColourThenItsPlace();
    void controlsAreDrawnOverTheDotsEveryTenthTick();
    void aboutAgainBringsTheSameWindowToTheFront();
    void reopeningStartsClean();
    void enterAndEscClose_data();
    void enterAndEscClose();
    void helpActivationShiftsTheLaterDots();
};

void tst_About::opensBesideTheMainWindow() {
    FakeProgram fake;
    StartActive(fake);
    // Goes without OpenAbout, which would stop the timer that is checked as running below.
    fake.program->form1().mnuHelpAbout->trigger();
    frmAbout& about = fake.program->about();
    QTRY_VERIFY(about.isActiveWindow());
    QVERIFY(fake.program->form1().isVisible());
    QVERIFY(!about.isModal());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tempovar"));
    QCOMPARE(about.lblVersion->text(),
             VersionText(TEMPOVAR_VERSION_MAJOR, TEMPOVAR_VERSION_MINOR, TEMPOVAR_VERSION_PATCH));
    QCOMPARE(about.Label8->text(), QStringLiteral(TEMPOVAR_SITE_URL));
    QCOMPARE(QApplication::focusWidget(), about.cmdOK);
    QVERIFY(about.TimerAbout->isActive());
    QCOMPARE(about.TimerAbout->interval(), 500);
    QCOMPARE(about.geometry().topLeft(), TwipsRect(2340, 1935, 0, 0).topLeft());
    QVERIFY(!HasDotsIn(about, about.rect()));
}

void tst_About::versionText_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.1.0") << 2 << 1 << 0 << QStringLiteral("V. 2.1.0 May 2002");
    // The second row shows that the numbers are neither padded nor cut to one digit.
    QTest::newRow("several digits") << 10 << 2 << 15 << QStringLiteral("V. 10.2.15 May 2002");
}

void tst_About::versionText() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);
    QCOMPARE(VersionText(qint16(major), qint16(minor), qint16(revision)), text);
}

void tst_About::eachDotTakesItsColourThenItsPlace() {
    FakeProgram fake;
    StartActive(fake);
    frmAbout& about = OpenAbout(fake);
    const QImage& dots = about.Surface->image();
    // A fresh source must yield the same values as the program's own. This holds only while
    // nothing has drawn from the program's source before the first tick.
    RandomSource sequence;
    // Fewer ticks than a redraw needs, so every dot stays.
    for (int tick = 1; tick < 10; ++tick) {
        // The order of these three draws is what is tested: colour, then across, then down.
        // Another order would foretell a different dot.
        const QColor colour = RandomColor(sequence);
        const float across = sequence.next();
        const float down = sequence.next();
        // dots refers to the live image, so the state before the tick needs a QImage of its own.
        const QImage before = dots;
        Tick(about, 1);

        // Grows from an empty rectangle to the smallest one that holds all the pixels the tick
        // changed.
        QRect changed;
        for (int y = 0; y < dots.height(); ++y)
            for (int x = 0; x < dots.width(); ++x)
                if (dots.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        const QPoint centre(qRound(across * dots.width()), qRound(down * dots.height()));
        QCOMPARE(dots.pixelColor(centre), colour);
        // A dot reaches two pixels each way from its centre and is cut at the image's edge:
        // centred at x = 1 it would span -1 to 3, of which 0 to 3 remain.
        QCOMPARE(changed, QRect(centre - QPoint(2, 2), QSize(5, 5)) & dots.rect());
    }
}

void tst_About::controlsAreDrawnOverTheDotsEveryTenthTick() {
    FakeProgram fake;
    StartActive(fake);
    frmAbout& about = OpenAbout(fake);
    // A place where no control stands: its dots pile up.
    const QPoint background = TwipsRect(300, 2900, 0, 0).topLeft();
    about.Surface->drawDot(background, Qt::green, 5);

    ExpectRedrawAfter(about, 10);
    const std::array<QWidget*, 8> controls{about.cmdOK,    about.Label1,        about.Label2,
                                           about.Label8,   about.picIcon,       about.lblVersion,
                                           about.Line1[0], about.lblDescription};
    // The marker stood on Label1 alone; here the other controls' rectangles must be clear too, and
    // the class name tells which one failed.
    for (QWidget* control : controls)
        QVERIFY2(!HasDotsIn(about, control->geometry()), control->metaObject()->className());
    QVERIFY(HasDotAt(about, background));

    // A second full ten ticks shows that the count begins again after a redraw.
    ExpectRedrawAfter(about, 10);
    QVERIFY(HasDotAt(about, background));
}

void tst_About::aboutAgainBringsTheSameWindowToTheFront() {
    FakeProgram fake;
    StartActive(fake);
    frmAbout& about = OpenAbout(fake);
    Tick(about, 3);
    const QImage dots = about.Surface->image();

    ActivateMain(fake);
    // The main window was made active first, so About being active afterwards is the work of this
    // key.
    QTest::keyClick(&fake.program->form1(), Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(about.isActiveWindow());
    QCOMPARE(&fake.program->about(), &about);
    // Counts the top-level windows themselves, since a second About window would not show through
    // the slot.
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows += qobject_cast<frmAbout*>(window) != nullptr;
    QCOMPARE(windows, 1);
    QCOMPARE(about.Surface->image(), dots);
    // Three ticks came before the repeated command, so seven more make ten; a count begun afresh
    // would redraw too late.
    ExpectRedrawAfter(about, 7);
}

void tst_About::reopeningStartsClean() {
    FakeProgram fake;
    StartActive(fake);
    // QPointer becomes null when the window is destroyed, so the deletion can be observed without
    // touching a dead object.
    QPointer<frmAbout> first = &OpenAbout(fake);
    // Twelve ticks go past one redraw and leave two of the next ten, so a count carried over would
    // redraw the new window after eight.
    Tick(*first, 12);
    first->close(); // the close box
    // The slot must be empty as soon as close() returns, while the object itself may go later,
    // once events are processed.
    QVERIFY(!fake.program->aboutSlot().exists());
    QTRY_VERIFY(first.isNull());

    frmAbout& again = OpenAbout(fake);
    QVERIFY(again.isVisible());
    QVERIFY(!HasDotsIn(again, again.rect()));
    QCOMPARE(again.lblVersion->text(),
             VersionText(TEMPOVAR_VERSION_MAJOR, TEMPOVAR_VERSION_MINOR, TEMPOVAR_VERSION_PATCH));
    ExpectRedrawAfter(again, 10);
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
    StartActive(fake);
    QPointer<frmAbout> about = &OpenAbout(fake);
    QTRY_VERIFY(about->isActiveWindow());
    QWidget* focus = focusOnIcon ? static_cast<QWidget*>(about->picIcon) : about->cmdOK;
    // One Tab must lead from the OK button, where the focus starts, to the icon.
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
        StartActive(fake);
        frmAbout& about = OpenAbout(fake);
        Tick(about, 1);
        between(fake);
        Tick(about, 2);
        return about.Surface->image();
    };
    const QImage plain = dotsOfRun([](FakeProgram&) {});
    // Two equal runs must match pixel for pixel; without that, a difference after Help would prove
    // nothing.
    QCOMPARE(dotsOfRun([](FakeProgram&) {}), plain);

    const QImage withHelp = dotsOfRun([](FakeProgram& fake) {
        ActivateMain(fake);
        QTest::keyClick(&fake.program->form1(), Qt::Key_F1);
        // Waits for the activation itself, because the values are drawn then and the next ticks
        // must come after it.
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

QTEST_MAIN(tst_About)
#include "tst_about.moc"
