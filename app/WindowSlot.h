#pragma once

#include <QPointer>
#include <functional>

// Holds a window that comes into existence at its first reference and is
// created afresh, with its initial contents, after it has been destroyed.
template <class Window> class WindowSlot {
public:
    explicit WindowSlot(std::function<Window*()> create) : create_(std::move(create)) {}
    ~WindowSlot() { delete window_.data(); }
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    Window& get() {
        if (!window_)
            window_ = create_();
        return *window_;
    }
    bool exists() const { return !window_.isNull(); }
    // Forgets the window at once and deletes it once its events are done.
    void destroy() {
        if (Window* w = window_.data()) {
            window_.clear();
            w->deleteLater();
        }
    }

private:
    std::function<Window*()> create_;
    QPointer<Window> window_;
};
