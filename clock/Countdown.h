#pragma once

#include <QtGlobal>
#include <optional>

// One side's remaining time, taken from a monotonic clock rather than from
// counting timer events: the initial tenths less the whole tenths of all the
// time the countdown has run this game. A stop keeps the part of a tenth that
// has run, so the next start goes on from it.
class Countdown {
public:
    // A new game: stopped, nothing run yet.
    void reset(qint32 initialTenths);
    // Both do nothing when the countdown is already in that state.
    void start(qint64 nowMs);
    void stop(qint64 nowMs);
    bool isRunning() const { return since_.has_value(); }

    // Never below 0.
    qint32 remainingTenths(qint64 nowMs) const;
    // Time until the running total next reaches a whole tenth: 1 to 100 ms.
    int msToNextTenth(qint64 nowMs) const;

private:
    qint64 ranMs(qint64 nowMs) const;

    qint32 initialTenths_ = 0;
    qint64 ranBeforeMs_ = 0;      // summed over the runs that have ended
    std::optional<qint64> since_; // start of the current run
};

// What a clock face shows for a count of tenths.
struct FaceDigits {
    qint32 hours;
    qint32 minutes;
    qint32 seconds;
    qint32 tenths;
};
FaceDigits faceDigitsOf(qint32 tenths);

// Whether the counter, going down from `before` to `after`, has reached a
// whole second strictly between 0 and the limit: at most one warning however
// many such seconds a late event has passed.
bool warningDue(qint32 before, qint32 after, qint16 zeitnotLimit);
