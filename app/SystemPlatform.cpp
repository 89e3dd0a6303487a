#include "app/SystemPlatform.h"

#include "options/CueSound.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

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

class ImmediateEnd : public ProgramEnd {
public:
    // Stops the process here, as Exit and the close box promise: nothing is
    // open that needs closing (the game log is closed after every entry).
    void endNow() override {
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

} // namespace

struct SystemPlatform::Parts {
    SystemWallClock wallClock;
    SystemMonotonicClock monotonic;
    CueSound sound;
    DesktopBrowser browser;
    ImmediateEnd end;
};

SystemPlatform::SystemPlatform()
    : parts_(std::make_unique<Parts>()),
      platform_(
          std::make_unique<Platform>(Platform{parts_->wallClock, parts_->monotonic, parts_->sound,
                                              parts_->browser, parts_->end, QString()})) {}

SystemPlatform::~SystemPlatform() = default;
