#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QShortcutEvent>

// A button whose access key clicks it at once: the toolkit's own buttons wait
// for a 100 ms press animation, so a running countdown would tick meanwhile and
// keys typed in quick succession (Alt+L, Alt+C) would take effect out of order.
// The key first takes the focus to the button, as a click of the mouse does,
// so that the next Enter presses it again; a handler that moves the focus
// itself (Pause) still has the last word.
template <class Button> class InstantButton : public Button {
public:
    using Button::Button;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            if (this->focusPolicy() != Qt::NoFocus) {
                this->setFocus(Qt::ShortcutFocusReason);
                this->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            }
            this->click();
            return true;
        }
        return Button::event(event);
    }
};

using CommandButton = InstantButton<QPushButton>;
using CheckBox = InstantButton<QCheckBox>;
