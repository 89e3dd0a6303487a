#include "info/RandomSource.h"

#include <cmath>

float RandomSource::next() {
    // A 64-bit linear congruential step; its top 24 bits fit a float exactly,
    // so the quotient can never round up to 1.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return float(state_ >> 40) / float(1 << 24);
}

namespace {

int component(float value) {
    return int(std::floor(double(value) * 255.0));
}

} // namespace

QColor randomColor(RandomSource& random) {
    const int red = component(random.next());
    const int green = component(random.next());
    const int blue = component(random.next());
    return QColor(red, green, blue);
}
