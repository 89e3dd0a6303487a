#include "setup/InputChecks.h"

#include "setup/WrongInput.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The order of the digits decides which runs of several digits pass.
const QString DigitText = QStringLiteral("1234567890");

// An empty text would be found at the start, so it never counts as a run.
bool isDigitRun(const QString& text) {
    return !text.isEmpty() && DigitText.contains(text, Qt::CaseInsensitive);
}

} // namespace

void CheckTypedDigit(QLineEdit* oBox) {
    if (isDigitRun(oBox->text().right(1)))
        return;
    reportWrongInput(oBox, QStringLiteral("Write numbers only! Please re-enter"),
                     QStringLiteral(" Wrong input"));
    oBox->setText(QStringLiteral("0"));
    SelectAllText(oBox);
}

void CheckComboDigits(QComboBox* oCombo) {
    if (isDigitRun(oCombo->currentText()))
        return;
    reportWrongInput(oCombo, QStringLiteral("Numbers only! Please select from the list"),
                     QStringLiteral(" Wrong input"));
    oCombo->setEditText(QStringLiteral("0"));
}

void SelectAllText(QLineEdit* oBox) {
    if (oBox->text().isEmpty())
        return;
    oBox->setFocus();
    oBox->setSelection(0, oBox->text().size());
}
