// The four time fields: the digit checks as they change and the range tests
// when the focus leaves them.
#include "setup/Dialog.h"

#include "app/Program.h"
#include "clock/FieldValue.h"
#include "setup/FieldValidation.h"
#include "setup/InputChecks.h"
#include "setup/WrongInput.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Text that holds no 16-bit number is as wrong as a number out of range.
bool inRange(const QString& text, int low, int high) {
    const std::optional<qint16> value = fieldValue(text);
    return value && *value >= low && *value <= high;
}

void hoursValidate(QComboBox* combo, bool& Cancel) {
    if (inRange(combo->currentText(), 0, 9))
        return;
    reportWrongInput(combo, QStringLiteral("Choose any number between 0 and 9"),
                     QStringLiteral(" Wrong input"));
    Cancel = true;
}

// A valid minutes field moves the focus on as if the user had pressed Tab,
// and the next field is entered as by Tab: its whole text selected, so that
// the next keys typed replace it.
void moveOnTo(QWidget* next) {
    next->setFocus(Qt::TabFocusReason);
}

} // namespace

void Dialog::Combo1_Change() {
    CheckComboDigits(Combo1);
}

void Dialog::Combo2_Change() {
    CheckComboDigits(Combo2);
}

void Dialog::Combo1_Validate(bool& Cancel) {
    hoursValidate(Combo1, Cancel);
}

void Dialog::Combo2_Validate(bool& Cancel) {
    hoursValidate(Combo2, Cancel);
}

void Dialog::Text2_Change() {
    minutesChanged(Text2);
}

void Dialog::Text4_Change() {
    minutesChanged(Text4);
}

// From the second character on, every change is range-tested at once, so a
// valid value moves the focus on without the Tab key.
void Dialog::minutesChanged(QLineEdit* box) {
    if (box->text().size() < 2)
        CheckTypedDigit(box);
    else
        validation_->run(box);
}

void Dialog::Text2_Validate(bool& Cancel) {
    if (!inRange(Text2->text(), 0, 59)) {
        reportWrongInput(Text2, QStringLiteral("Choose any number between 0 and 59"),
                         QStringLiteral(" Wrong minute input"));
        Cancel = true;
    } else {
        moveOnTo(Text4);
    }
}

void Dialog::Text4_Validate(bool& Cancel) {
    if (!inRange(Text4->text(), 0, 59)) {
        reportWrongInput(Text4, QStringLiteral("Enter any number between 0 and 59"),
                         QStringLiteral(" Wrong Minute Input"));
        Cancel = true;
        SelectAllText(Text4);
    } else {
        moveOnTo(TxtBxLeftPlNam);
    }
}
