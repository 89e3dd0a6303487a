#pragma once

#include <QColor>
#include <QtGlobal>

// The program's one pseudo-random sequence. It is never seeded, so every run
// draws the same values in the order the windows ask for them.
class RandomSource {
public:
    // The next value, at least 0 and below 1.
    float next();

private:
    quint64 state_ = 0x2545F4914F6CDD1DULL;
};

// Red, green and blue from three draws in this order; no component reaches 255.
QColor randomColor(RandomSource& random);
