#include "setup/FieldValidation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace {

// Focus moves the user makes inside the window; switching windows, popups
// and message boxes are none of them.
bool isMoveWithinWindow(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::NoFocusReason:
        return false;
    default:
        return true;
    }
}

// Eats the one mouse press (or wheel turn) that is being delivered to a
// window right now, and the context menu that a right press brings along,
// then goes; it also goes when the event loop next turns, so that it never
// eats a later press.
class PointerPressSwallower : public QObject {
public:
    explicit PointerPressSwallower(QWidget* window) : window_(window) {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (pressEaten_) { // a later press, not the one that moved the focus
                qApp->removeEventFilter(this);
                return false;
            }
            pressEaten_ = true;
            if (event->type() == QEvent::Wheel ||
                static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
                qApp->removeEventFilter(this);
            return true;
        case QEvent::ContextMenu:
            if (!pressEaten_ ||
                static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
                return false;
            qApp->removeEventFilter(this);
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* window_;
    bool pressEaten_ = false;
};

} // namespace

FieldValidation::FieldValidation(QWidget* window) : QObject(window), window_(window) {}

void FieldValidation::watch(QWidget* field, Check check) {
    checks_.insert(field, std::move(check));
    field->installEventFilter(this);
}

void FieldValidation::exempt(QWidget* control) {
    exempt_.insert(control);
}

bool FieldValidation::run(QWidget* field) {
    const auto found = checks_.constFind(field);
    if (found == checks_.constEnd())
        return false;
    QScopedValueRollback<bool> guard(checking_, true);
    bool Cancel = false;
    (*found)(Cancel);
    return Cancel;
}

bool FieldValidation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* field = static_cast<QWidget*>(watched);
        if (checks_.contains(field))
            return leave(field, static_cast<QFocusEvent*>(event)->reason());
    }
    return false;
}

// Qt has already made the new control the focus widget when the field hears
// of the move, but not yet told that control: taking the focus back here
// undoes the move before anything else sees it.
bool FieldValidation::leave(QWidget* field, Qt::FocusReason reason) {
    if (checking_ || !isMoveWithinWindow(reason))
        return false;
    const QPointer<QWidget> target = QApplication::focusWidget();
    if (!target || target->window() != window_ || field->isAncestorOf(target) ||
        exempt_.contains(target))
        return false;

    QScopedValueRollback<bool> guard(checking_, true);
    if (!run(field)) {
        // A passed check may move the focus on itself; the user's choice wins.
        if (target && QApplication::focusWidget() != target)
            target->setFocus(reason);
        return false;
    }
    field->setFocus(Qt::OtherFocusReason);
    // The press that moved the focus goes on to its control right after this;
    // it must not open a list or place a caret there.
    if (reason == Qt::MouseFocusReason)
        new PointerPressSwallower(window_);
    return true;
}
