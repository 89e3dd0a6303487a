#include "clock/MoveTime.h"

#include <algorithm>
#include <limits>

namespace {

// The second a reading falls in, counted from the epoch; rounded down also
// before it, as the stamp's time of day is.
qint64 wholeSecond(const QDateTime& reading) {
    const qint64 ms = reading.toMSecsSinceEpoch();
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

} // namespace

qint64 stampSecondsBetween(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid())
        return 0;
    return std::max<qint64>(0, wholeSecond(to) - wholeSecond(from));
}

MoveTime moveTimeBetween(const QDateTime& from, const QDateTime& to, qint64 pausedSecs) {
    const qint64 seconds = std::max<qint64>(0, stampSecondsBetween(from, to) - pausedSecs);
    return {qint32(std::min<qint64>(seconds / 60, std::numeric_limits<qint32>::max())),
            qint32(seconds % 60)};
}
