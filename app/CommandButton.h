#pragma once

#include <QPushButton>

// A push button whose access key clicks it at once: the toolkit's own button
// waits for a 100 ms press animation, and a running countdown would tick meanwhile.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
};
