#include "app/WindowPlace.h"

#include "app/Twips.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Where the anchored corner goes on the screen, for a frame of that size.
QPoint cornerFor(const WindowPlace& place, const QScreen& screen, QSize frame) {
    if (place.anchor == WindowPlace::Anchor::FrameCentre) {
        const QRect area = screen.availableGeometry();
        return area.topLeft() +
               QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
    }
    return screen.geometry().topLeft() +
           QPoint(twipsToPixels(place.left), twipsToPixels(place.top));
}

// Keeps a window at a place measured on its frame. Qt learns the frame's
// margins only after the window manager has taken the shown window in, and
// sends no event of its own for them: the window's own Expose, Move and Resize
// events are where the frame can first be seen.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget& window, WindowPlace place)
        : QObject(&window), window_(window), place_(place) {
        moveFrame(QMargins());
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !handle_)
            watchHandle();
        else if (watched == handle_ &&
                 (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
                  event->type() == QEvent::Resize))
            frameMayBeKnown();
        return false;
    }

private:
    // The native window exists from the first showing on.
    void watchHandle() {
        handle_ = window_.windowHandle();
        if (handle_)
            handle_->installEventFilter(this);
    }

    // The place is taken again from the frame's size, not from where the
    // window seems to be: Qt may hear of the frame before it hears where the
    // window manager has put the window in it. Until its frame is known, the
    // user has had nothing to move the window by; from then on, it is his.
    void frameMayBeKnown() {
        if (!window_.isVisible())
            return;
        const QMargins frame = handle_->frameMargins();
        if (frame.isNull())
            return; // no frame yet, or no window manager to draw one
        moveFrame(frame);
        stop();
    }

    void moveFrame(QMargins frame) {
        const QScreen* screen = window_.screen();
        if (!screen)
            return;
        const QPoint corner = cornerFor(place_, *screen, window_.size().grownBy(frame));
        if (frame.isNull()) {
            // Asks the window manager to put the frame's corner there, once it
            // has one.
            window_.move(corner);
        } else {
            window_.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window_.size()));
        }
    }

    void stop() {
        window_.removeEventFilter(this);
        if (handle_)
            handle_->removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    const WindowPlace place_;
    QPointer<QWindow> handle_;
};

} // namespace

void placeWindow(QWidget& window, WindowPlace place) {
    if (place.anchor != WindowPlace::Anchor::ClientTopLeft) {
        new FrameKeeper(window, place);
        return;
    }
    // The client area stays where it is put, whatever frame comes around it.
    if (const QScreen* screen = window.screen())
        window.setGeometry(QRect(cornerFor(place, *screen, QSize()), window.size()));
}
