#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QtGlobal>

// The effects the clock has on the world outside its windows. Each sits
// behind a small interface so that tests can replace it.

class WallClock {
public:
    virtual ~WallClock() = default;
    // Current local date and time.
    virtual QDateTime now() const = 0;
};

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Milliseconds since an arbitrary fixed start; never goes backwards.
    virtual qint64 elapsedMs() const = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the named cue and returns at once; an unknown name plays nothing.
    virtual void play(const QString& name) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Hands the address to the user's default browser; the outcome is ignored.
    virtual void open(const QUrl& url) = 0;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // Ends the run at once: no question, nothing saved.
    virtual void endNow() = 0;
};

struct Platform {
    WallClock& wallClock;
    MonotonicClock& monotonic;
    SoundOutput& sound;
    Browser& browser;
    ProgramEnd& programEnd;
    // Folder the day's game log is written to; empty means the current directory.
    QString logDirectory;
};
