#include "clock/MoveTime.h"

#include <algorithm>
#include <limits>

qint64 MsBetween(const QDateTime& from, const QDateTime& to) {
    // An unset reading (no push yet this run) counts as no time at all.
    if (!from.isValid() || !to.isValid())
        return 0;
    return std::max<qint64>(0, from.msecsTo(to));
}

MoveTime MoveTimeBetween(const QDateTime& from, const QDateTime& to, qint64 pausedMs) {
    const qint64 seconds = std::max<qint64>(0, MsBetween(from, to) - pausedMs) / 1000;
    return {qint32(std::min<qint64>(seconds / 60, std::numeric_limits<qint32>::max())),
            qint32(seconds % 60)};
}
