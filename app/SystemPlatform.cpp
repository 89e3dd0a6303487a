#include "app/SystemPlatform.h"

#include "options/CueSound.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {

class SystemWallClock : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemMonotonicClock : public MonotonicClock {
public:
    SystemMonotonicClock() { timer_.start(); }
    qint64 elapsedMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

class DesktopBrowser : public Browser {
public:
    void open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

class EventLoopEnd : public ProgramEnd {
public:
    // Leaves every running event loop, a message box's included.
    void endNow() override { QCoreApplication::exit(0); }
};

} // namespace

struct SystemPlatform::Parts {
    SystemWallClock wallClock;
    SystemMonotonicClock monotonic;
    CueSound sound;
    DesktopBrowser browser;
    EventLoopEnd end;
};

SystemPlatform::SystemPlatform()
    : parts_(std::make_unique<Parts>()),
      platform_(std::make_unique<Platform>(Platform{parts_->wallClock, parts_->monotonic,
                                                    parts_->sound, parts_->browser, parts_->end,
                                                    QString()})) {}

SystemPlatform::~SystemPlatform() = default;
