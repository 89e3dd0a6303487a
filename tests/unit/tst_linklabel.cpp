/*
 * Clicks the link labels of two program windows and reads from the fake browser which addresses
 * were opened, then checks the cursor each label shows. Both tests build their own FakeProgram and
 * fetch the label through showLink(), so no opened address carries over from one row to the next.
 */
#include "info/Help.h"
#include "info/LinkLabel.h"
#include "info/frmAbout.h"
#include "support/FakePlatform.h"

#include <QtTest>

namespace {

// The link label of the named window, shown on its own.
LinkLabel* showLink(FakeProgram& fake, const QString& window) {
    QWidget* shown = nullptr;
    LinkLabel* link = nullptr;
    if (window == QLatin1String("About")) {
        frmAbout& about = fake.program->about();
        // Any countdown already under way is stopped before the window is shown, to keep it out of
        // the test.
        about.TimerAbout->stop();
        shown = &about;
        link = about.Label8;
    } else {
        Help& help = fake.program->help();
        shown = &help;
        link = help.Label8;
    }
    shown->show();
    // A window that isn't exposed in time gives null, which the callers turn into a failure before
    // using the label.
    return QTest::qWaitForWindowExposed(shown) ? link : nullptr;
}

} // namespace

class tst_LinkLabel : public QObject {
    Q_OBJECT
private slots:
    void releaseOpensTheSite_data();
    void releaseOpensTheSite();
    void linkCursor();
};

void tst_LinkLabel::releaseOpensTheSite_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");
    for (const char* window : {"About", "Help"}) {
        QTest::addRow("%s left", window) << window << int(Qt::LeftButton) << true;
        QTest::addRow("%s right", window) << window << int(Qt::RightButton) << true;
        QTest::addRow("%s middle", window) << window << int(Qt::MiddleButton) << false;
    }
}

void tst_LinkLabel::releaseOpensTheSite() {
    QFETCH(QString, window);
    QFETCH(int, button);
    QFETCH(bool, opens);
    FakeProgram fake;
    LinkLabel* link = showLink(fake, window);
    QVERIFY(link);
    const QUrl site(QStringLiteral(TEMPOVAR_SITE_URL));
    QCOMPARE(link->text(), site.toString());

    // Every qualifying release opens the site again.
    QTest::mouseClick(link, Qt::MouseButton(button));
    QTest::mouseClick(link, Qt::MouseButton(button));
    // The whole list is compared, so a click that opened the site twice would fail as surely as
    // one that opened nothing.
    const QList<QUrl> expected = opens ? QList<QUrl>{site, site} : QList<QUrl>{};
    QCOMPARE(fake.browser.opened, expected);
}

void tst_LinkLabel::linkCursor() {
    FakeProgram fake;
    LinkLabel* help = showLink(fake, QStringLiteral("Help"));
    QVERIFY(help);
    QCOMPARE(help->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(help->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(help->cursor().pixmap().size(), QSize(32, 32));
    // Hidden so that it can't lie over the other window when the pointer is moved there.
    help->window()->hide();

    LinkLabel* about = showLink(fake, QStringLiteral("About"));
    QVERIFY(about);
    // This label starts with the plain arrow and takes the bitmap cursor on the first mouse move,
    // while the Help label has it as soon as it is shown.
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(about);
    QCOMPARE(about->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(about->cursor().hotSpot(), QPoint(12, 1));
}

QTEST_MAIN(tst_LinkLabel)
#include "tst_linklabel.moc"
