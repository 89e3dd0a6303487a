#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// What a message box showed when it was answered.
struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Answers every modal message box that comes up while it lives: records what
// the box showed and closes it with its OK button (or, lacking one, as if
// by Esc), so that no box is ever left hanging. onOpen runs while the box
// stands, before it is answered.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::function<void()> onOpen = {}) : onOpen_(std::move(onOpen)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(0);
    }

    QList<AnsweredBox> boxes;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes << AnsweredBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        if (onOpen_)
            onOpen_();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    std::function<void()> onOpen_;
    QTimer timer_;
};
