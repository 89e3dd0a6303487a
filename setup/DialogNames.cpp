// The two name boxes: the names follow them as they are typed, and a click
// or the focus selects a box's whole text.
#include "setup/Dialog.h"

#include "app/Program.h"
#include "setup/InputChecks.h"
#include "setup/PlayerNameFrame.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

void Dialog::TxtBxLeftPlNam_Change() {
    showPlayerName(Frame2[1], TxtBxLeftPlNam->text());
    program_.state().LeftPlayerName = TxtBxLeftPlNam->text();
}

void Dialog::TxtBxRightPlNam_Change() {
    showPlayerName(Frame2[0], TxtBxRightPlNam->text());
    program_.state().RightPlayerName = TxtBxRightPlNam->text();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Coming back to the window is no new visit to the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            SelectAllText(box);
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // After the box has placed its caret for this click, not before.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && box->hasFocus())
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        break;
    default:
        break;
    }
    return false;
}
