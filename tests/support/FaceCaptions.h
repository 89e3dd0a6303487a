#pragma once

#include "app/Label.h"
#include "clock/Side.h"

#include <QStringList>

// What a clock face reads: its hours, minutes, seconds and tenths.
inline QStringList faceCaptions(const ClockFace& face) {
    return {face.hours->text(), face.minutes->text(), face.seconds->text(), face.tenths->text()};
}
