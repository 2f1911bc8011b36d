// The headroom meter's ballistics: peaks show at once, the bar falls by its full range in 600 ms.
#pragma once

#include <cstdint>

// The bar position of an input peak (linear, 1.0 = 0 dBFS): -24..0 dB onto 0..1; anything at or below
// -24 dB, or not a number, is an empty bar.
double headroomTarget(double peak);

// The bar after elapsedMs at position current with a new peak: the decayed bar or the peak, the larger.
double headroomMeterValue(double current, uint32_t elapsedMs, double peak);
