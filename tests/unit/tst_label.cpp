/*
 * Paints the label into an image and judges the pixels, so the tests see where text and frame
 * really land. The first test renders black text on white, then looks for dark pixels one line
 * height at a time through hasInk(). The second renders a label without its background to see what
 * it leaves untouched. Neither test shows a window.
 */
#include "app/Label.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Whether any text pixel lies in rows [top, bottom) of the picture.
bool hasInk(const QImage& image, int top, int bottom) {
    // Two columns at each side are skipped. Only a red channel below 128 counts, so white and the
    // red fill, both at 255, are not ink.
    for (int y = top; y < bottom; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qRed(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class tst_Label : public QObject {
    Q_OBJECT
private slots:
    void textStartsAtTheTopAndWraps_data();
    void textStartsAtTheTopAndWraps();
    void transparentWithBorder();
};

void tst_Label::textStartsAtTheTopAndWraps_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<bool>("secondLine");
    // Qt::AlignCenter also asks for vertical centring, yet ink is expected in the first line's
    // rows only.
    QTest::newRow("asked to centre vertically") << "Over" << int(Qt::AlignCenter) << true << false;
    QTest::newRow("two words too wide for one line")
        << "MMMM MMMM" << int(Qt::AlignHCenter) << true << true;
    QTest::newRow("right-aligned words") << "MMMM MMMM" << int(Qt::AlignRight) << true << true;
    QTest::newRow("an address breaks after a slash")
        << "MMMM/MMMM" << int(Qt::AlignHCenter) << true << true;
    QTest::newRow("an address with word wrap off stays on one line")
        << "MMMM/MMMM" << int(Qt::AlignHCenter) << false << false;
}

void tst_Label::textStartsAtTheTopAndWraps() {
    QFETCH(QString, caption);
    QFETCH(int, alignment);
    QFETCH(bool, wordWrap);
    QFETCH(bool, secondLine);

    QWidget window;
    Label label(&window, caption);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    label.setFont(font);
    label.setAlignment(Qt::Alignment(alignment));
    if (!wordWrap)
        label.setWordWrap(false);
    label.setForeColor(Qt::black);
    label.setBackColor(Qt::white);
    label.setOpaque(true);
    label.setGeometry(0, 0, 70, 120);

    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    label.render(&image);

    const int line = QFontMetrics(font).lineSpacing();
    // With a line height of 16, for example, the bands would be rows 0 to 15, 16 to 31 and 32 to
    // 119.
    QVERIFY(hasInk(image, 0, line));
    QCOMPARE(hasInk(image, line, 2 * line), secondLine);
    QVERIFY(!hasInk(image, 2 * line, image.height()));
}

void tst_Label::transparentWithBorder() {
    // What lies under a transparent label shows through inside its frame.
    QWidget window;
    Label label(&window);
    // This must precede the image, which takes its 40 by 30 size from the label; pixel (39, 29) is
    // its last.
    label.setLook({.place = QRect(0, 0, 40, 30), .border = true});
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background, so the white fill survives wherever the
    // label paints nothing.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(39, 29), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(20, 15), qRgb(255, 255, 255));
}

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
