#pragma once

#include "app/Platform.h"
#include "app/Program.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class FakeWallClock : public WallClock {
public:
    QDateTime now() const override {
        if (onRead)
            onRead();
        return now_;
    }
    void set(const QDateTime& when) { now_ = when; }
    void advanceSecs(qint64 seconds) { now_ = now_.addSecs(seconds); }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }
    // Runs at every reading, as if the work around it took time.
    std::function<void()> onRead;

private:
    QDateTime now_{QDate(2002, 1, 25), QTime(14, 2, 55)};
};

class FakeMonotonicClock : public MonotonicClock {
public:
    qint64 elapsedMs() const override { return ms_; }
    void set(qint64 ms) { ms_ = ms; }
    void advanceMs(qint64 ms) { ms_ += ms; }

private:
    qint64 ms_ = 1000;
};

class FakeSound : public SoundOutput {
public:
    void play(const QString& name) override {
        played << name;
        if (whilePlaying)
            whilePlaying();
    }
    QStringList played;
    // Runs inside play(), as if the cue held the thread.
    std::function<void()> whilePlaying;
};

class FakeBrowser : public Browser {
public:
    void open(const QUrl& url) override { opened << url; }
    QList<QUrl> opened;
};

class FakeProgramEnd : public ProgramEnd {
public:
    void endNow() override { ++calls; }
    int calls = 0;
};

// A whole program on fake clocks, sound, browser and end, logging into a
// temporary folder.
struct FakeProgram {
    FakeProgram();
    ~FakeProgram();

    // The bytes of the day's log file, empty when there is none.
    QByteArray logBytes() const;
    QString logPath() const;

    FakeWallClock wallClock;
    FakeMonotonicClock monotonic;
    FakeSound sound;
    FakeBrowser browser;
    FakeProgramEnd end;
    QTemporaryDir logDir;
    Platform platform;
    std::unique_ptr<Program> program;
};
