#include "clock/Countdown.h"

#include <algorithm>

void Countdown::reset(qint32 initialTenths) {
    initialTenths_ = initialTenths;
    ranBeforeMs_ = 0;
    since_.reset();
}

void Countdown::start(qint64 nowMs) {
    if (!since_)
        since_ = nowMs;
}

void Countdown::stop(qint64 nowMs) {
    if (since_) {
        ranBeforeMs_ = ranMs(nowMs);
        since_.reset();
    }
}

qint64 Countdown::ranMs(qint64 nowMs) const {
    // A clock reading older than the start counts as no time at all.
    return ranBeforeMs_ + (since_ ? std::max<qint64>(0, nowMs - *since_) : 0);
}

qint32 Countdown::remainingTenths(qint64 nowMs) const {
    return qint32(std::max<qint64>(0, initialTenths_ - ranMs(nowMs) / 100));
}

int Countdown::msToNextTenth(qint64 nowMs) const {
    return int(100 - ranMs(nowMs) % 100);
}

FaceDigits faceDigitsOf(qint32 tenths) {
    const qint32 s = tenths / 10;
    return {s / 3600, s % 3600 / 60, s % 60, tenths % 10};
}

bool warningDue(qint32 before, qint32 after, qint16 zeitnotLimit) {
    // The highest whole second below the limit that the counter now stands on
    // or under; it must lie above 0 and not below where the counter came from.
    const qint32 highest = std::min(before - 1, qint32(zeitnotLimit) - 1);
    const qint32 mark = highest - ((highest % 10) + 10) % 10;
    return mark > 0 && mark >= after;
}
