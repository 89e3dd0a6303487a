// The dialog's wiring and its ways out: OK, Cancel (Esc) and the close box.
#include "setup/Dialog.h"

#include "app/Label.h"
#include "app/Program.h"
#include "app/ShowActive.h"
#include "clock/Form1.h"
#include "clock/NewGameSetup.h"
#include "setup/FieldValidation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void Dialog::connectHandlers() {
    connect(Combo1, &QComboBox::editTextChanged, this, &Dialog::Combo1_Change);
    connect(Combo2, &QComboBox::editTextChanged, this, &Dialog::Combo2_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Dialog::Text2_Change);
    connect(Text4, &QLineEdit::textChanged, this, &Dialog::Text4_Change);
    connect(TxtBxLeftPlNam, &QLineEdit::textChanged, this, &Dialog::TxtBxLeftPlNam_Change);
    connect(TxtBxRightPlNam, &QLineEdit::textChanged, this, &Dialog::TxtBxRightPlNam_Change);
    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::CancelButton_Click);

    validation_ = new FieldValidation(this);
    validation_->watch(Combo1, [this](bool& Cancel) { Combo1_Validate(Cancel); });
    validation_->watch(Combo2, [this](bool& Cancel) { Combo2_Validate(Cancel); });
    validation_->watch(Text2, [this](bool& Cancel) { Text2_Validate(Cancel); });
    validation_->watch(Text4, [this](bool& Cancel) { Text4_Validate(Cancel); });
    // OK and Cancel take what the fields hold, checked or not.
    validation_->exempt(OKButton);
    validation_->exempt(CancelButton);

    for (QLineEdit* name : {TxtBxLeftPlNam, TxtBxRightPlNam})
        name->installEventFilter(this);
}

void Dialog::OKButton_Click() {
    GameState& state = program_.state();
    state.RightPlayerName = TxtBxRightPlNam->text();
    state.LeftPlayerName = TxtBxLeftPlNam->text();
    hide();
    NewGameSetup(program_, True16);
    Form1& form = program_.form1();
    form.LabelLeftName->setText(TxtBxLeftPlNam->text());
    form.LabelNameRight->setText(TxtBxRightPlNam->text());
    showActive(form);
}

void Dialog::CancelButton_Click() {
    hide();
    showActive(program_.form1());
}

void Dialog::reject() {
    CancelButton_Click();
}

void Dialog::Form_Unload() {
    hide();
    Form1& form = program_.form1();
    form.Label3->update();
    form.Label4->update();
    showActive(form);
}

// OK and Cancel only hide the dialog, as its fields are the settings; the
// close box destroys it, edits and all, and its next use creates it afresh.
void Dialog::closeEvent(QCloseEvent* event) {
    // A message box in front blocks the close box, as with any modal box: a
    // check that waits for it must find its fields when it goes on.
    if (QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    program_.dialogSlot().destroy();
}
