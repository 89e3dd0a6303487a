#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>

class QWidget;

// Runs a field's check when the focus is about to leave it for another
// control of the same window. A check that sets Cancel keeps the focus in the
// field (and a mouse press that tried to move it goes nowhere); a check that
// passes lets the focus go where the user sent it. While a check runs, what
// it does (a message box, a move of the focus) sets off no other check.
class FieldValidation : public QObject {
public:
    using Check = std::function<void(bool& Cancel)>;

    explicit FieldValidation(QWidget* window);

    void watch(QWidget* field, Check check);
    // Moving the focus to this control runs no check.
    void exempt(QWidget* control);
    // Runs the field's check at once; returns its Cancel.
    bool run(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Returns true when the focus has been kept in the field.
    bool leave(QWidget* field, Qt::FocusReason reason);

    QWidget* window_;
    QHash<QWidget*, Check> checks_;
    QSet<QWidget*> exempt_;
    bool checking_ = false;
};
