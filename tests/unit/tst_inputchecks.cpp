/*
 * Runs the digit checks and the select-all helper on real controls in an active window, because
 * their effects show up in the focus, the selection and the message boxes. init() builds the
 * window and parks the focus on a bystander field, so a check that takes the focus can be told
 * from one that leaves it. checks_data() lists texts with the expected verdict, and checks()
 * passes each to one of the two functions, then compares boxes, remaining text and focus. Qt Test
 * calls init() and cleanup() around each row, so no text carries over.
 */
#include "setup/InputChecks.h"
#include "support/MessageBoxAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class tst_InputChecks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checks_data();
    void checks();
    void selectAllTextLeavesAnEmptyBoxAlone();

private:
    QWidget* window_ = nullptr;
    QLineEdit* elsewhere_ = nullptr; // holds the focus before each check
    QLineEdit* box_ = nullptr;
    QComboBox* combo_ = nullptr;
};

void tst_InputChecks::init() {
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    elsewhere_ = new QLineEdit(window_);
    box_ = new QLineEdit(window_);
    combo_ = new QComboBox(window_);
    combo_->setEditable(true);
    for (int hour = 0; hour <= 9; ++hour)
        combo_->addItem(QString::number(hour));
    // The casts give the braced list a single element type; pointers to different classes would
    // not let the compiler deduce one.
    for (QWidget* control : {static_cast<QWidget*>(elsewhere_), static_cast<QWidget*>(box_),
                             static_cast<QWidget*>(combo_)})
        layout->addWidget(control);
    window_->show();
    // A widget has the keyboard focus only while its window is active, so this wait must come
    // before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(window_));
    elsewhere_->setFocus();
    QTRY_VERIFY(elsewhere_->hasFocus());
}

void tst_InputChecks::cleanup() {
    // The controls are children of the window and go with it; their pointers dangle until the next
    // init() sets them again.
    delete window_;
}

void tst_InputChecks::checks_data() {
    QTest::addColumn<bool>("combo"); // CheckComboDigits, else CheckTypedDigit
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rejected");

    QTest::newRow("typed: a letter") << false << "a" << true;
    QTest::newRow("typed: emptied") << false << "" << true;
    // This row and the next two expect the last character to decide: "ab5" passes on its 5, while
    // "5a" fails on its a.
    QTest::newRow("typed: digit after letters") << false << "ab5" << false;
    QTest::newRow("typed: letter after a digit") << false << "5a" << true;
    QTest::newRow("typed: 05") << false << "05" << false;

    // The accepted combo texts are unbroken pieces of "1234567890", so "90" passes, while "09" and
    // "21" fail for their order. The empty text is rejected, although it would count as a piece of
    // any string.
    QTest::newRow("combo: 0, the run's end") << true << "0" << false;
    QTest::newRow("combo: 12") << true << "12" << false;
    QTest::newRow("combo: 90") << true << "90" << false;
    QTest::newRow("combo: 789") << true << "789" << false;
    QTest::newRow("combo: the whole run") << true << "1234567890" << false;
    QTest::newRow("combo: 21") << true << "21" << true;
    QTest::newRow("combo: 10") << true << "10" << true;
    QTest::newRow("combo: 00") << true << "00" << true;
    QTest::newRow("combo: 09") << true << "09" << true;
    QTest::newRow("combo: empty") << true << "" << true;
    QTest::newRow("combo: a letter") << true << "x" << true;
}

void tst_InputChecks::checks() {
    QFETCH(bool, combo);
    QFETCH(QString, text);
    QFETCH(bool, rejected);

    // Created before the check is called, so that a box opened during the call is already recorded
    // in boxes.
    MessageBoxAnswerer answerer;
    if (combo) {
        combo_->setEditText(text);
        CheckComboDigits(combo_);
    } else {
        box_->setText(text);
        CheckTypedDigit(box_);
    }

    const QString shown = combo ? combo_->currentText() : box_->text();
    if (!rejected) {
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(shown, text);
        QVERIFY(elsewhere_->hasFocus());
        return;
    }
    QCOMPARE(answerer.boxes.size(), 1);
    const AnsweredBox& box = answerer.boxes.first();
    QCOMPARE(box.title, QStringLiteral(" Wrong input"));
    QCOMPARE(box.text, combo ? QStringLiteral("Numbers only! Please select from the list")
                             : QStringLiteral("Write numbers only! Please re-enter"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(shown, QStringLiteral("0"));
    if (combo) {
        QTRY_VERIFY(elsewhere_->hasFocus()); // the combo check leaves the focus alone
    } else {
        QTRY_VERIFY(box_->hasFocus());
        QCOMPARE(box_->selectedText(), QStringLiteral("0"));
    }
}

void tst_InputChecks::selectAllTextLeavesAnEmptyBoxAlone() {
    box_->clear();
    SelectAllText(box_);
    QVERIFY(elsewhere_->hasFocus());
    QVERIFY(!box_->hasSelectedText());

    box_->setText(QStringLiteral("Left player"));
    SelectAllText(box_);
    QVERIFY(box_->hasFocus());
    QCOMPARE(box_->selectedText(), QStringLiteral("Left player"));
}

QTEST_MAIN(tst_InputChecks)
#include "tst_inputchecks.moc"
