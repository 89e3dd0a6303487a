#pragma once

#include <QDateTime>

// A duration as the game log writes it: whole minutes (hours included) and
// the seconds beyond them.
struct MoveTime {
    qint32 Min = 0;
    qint32 Sec = 0;
};

// The time from one wall-clock reading to a later one, less `pausedMs`, in
// whole seconds; never negative, so a clock set back gives 0:0.
MoveTime MoveTimeBetween(const QDateTime& from, const QDateTime& to, qint64 pausedMs);

// The milliseconds from one reading to a later one; never negative.
qint64 MsBetween(const QDateTime& from, const QDateTime& to);
