// Curves from a normalised parameter value to its unit, shared by the value texts and the effect.
#pragma once

#include <algorithm>
#include <cmath>

namespace curves {

// Delay Time (id 15): 0 to 9600 ms, linear. Also the length of the delay memory.
inline constexpr double kMaxDelayMs = 9600.0;
inline double delayTimeMs(double v)
{
    return kMaxDelayMs * v;
}

// LFO Rate (id 30): 0.1 to 10 Hz, 100^v / 10. The effect's 0.1 is rounded to single precision
// (0.10000000149011612), the display text's is not: pass float for the effect.
template <typename Tenth = double> inline double lfoRateHz(double v)
{
    return std::pow(100.0, v) * double(Tenth(0.1));
}

// Manual Tempo (id 35): 580v + 20, 20 to 600 BPM; host tempos are held to the same range.
inline constexpr double kMinTempoBpm = 20.0;
inline constexpr double kMaxTempoBpm = 600.0;
inline double manualTempoBpm(double v)
{
    return 580.0 * v + kMinTempoBpm;
}
inline double clampTempo(double bpm)
{
    return std::clamp(bpm, kMinTempoBpm, kMaxTempoBpm);
}

// Hi Cut Cutoff (id 24): 9^v / 3, 1/3 to 3; the text shows it times 6 kHz (2 to 18 kHz), the
// feedback filter puts its corner at it times 3150 Hz. Multiplied in this order on purpose.
inline double hiCutCutoff(double v)
{
    return std::pow(9.0, v) * 0.5 * 0.6666666666667;
}

} // namespace curves
