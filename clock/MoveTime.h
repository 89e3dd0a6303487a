#pragma once

#include <QDateTime>

// A duration as the game log writes it: whole minutes (hours included) and
// the seconds beyond them.
struct MoveTime {
    qint32 minutes = 0;
    qint32 seconds = 0;
};

// The whole seconds from one wall-clock reading to a later one as the game
// log's stamps show them: each reading is cut to its second first, so
// 14:03:00.900 to 14:03:03.100 is 3 s. Never negative, so a clock set back
// gives 0; a reading never taken (no push yet this run) counts as no time.
qint64 stampSecondsBetween(const QDateTime& from, const QDateTime& to);

// The time from one reading to a later one, less `pausedSecs`, in whole
// seconds as above; never negative.
MoveTime moveTimeBetween(const QDateTime& from, const QDateTime& to, qint64 pausedSecs);
