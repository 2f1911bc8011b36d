// Curves from a normalised parameter value to its unit and back, shared by the value texts, the effect and
// the editor. Each inverse keeps the order of operations its callers have always used, so values typed,
// stored and sent stay the same to the last bit.
#pragma once

#include <algorithm>
#include <cmath>

namespace curves {

// Delay Time (id 15): 0 to 9600 ms, linear. Also the length of the delay memory.
inline constexpr double kMaxDelayMs = 9600.0;
constexpr double delayTimeMs(double v)
{
    return kMaxDelayMs * v;
}
constexpr double delayTimeValue(double ms)
{
    return ms / kMaxDelayMs;
}

// The delay the knobs set as the read-out shows it: Delay X2 (1 or 2) and the VCO factor (Manual VCO + 0.5)
// stretch the clock period, so the line's 9600 ms reach up to three times that.
constexpr double clockedDelayMs(double x2Factor, double v, double vcoFactor)
{
    return x2Factor * v * vcoFactor * kMaxDelayMs;
}
constexpr double clockedDelayValue(double ms, double x2Factor, double vcoFactor)
{
    return ms / (vcoFactor * x2Factor) / kMaxDelayMs;
}
// The longest of those: x2 x 9600 x vco, multiplied in this order.
constexpr double clockedDelayRangeMs(double x2Factor, double vcoFactor)
{
    return x2Factor * kMaxDelayMs * vcoFactor;
}

// A note of numerator / denominator whole notes at bpm, in ms: 240000 / bpm ms is a whole note.
constexpr double noteMs(double numerator, double denominator, double bpm)
{
    return 240000.0 * numerator / (denominator * bpm);
}

// LFO Rate (id 30): 0.1 to 10 Hz, 100^v / 10.
// The effect's 0.1 is the float 0.10000000149011612, the text's the double 0.1: pass float for the effect.
template <typename Tenth = double> inline double lfoRateHz(double v)
{
    return std::pow(100.0, v) * double(Tenth(0.1));
}
// The inverse of the text's curve (the double 0.1).
inline double lfoRateValue(double hz)
{
    return std::log10(10.0 * hz) / std::log10(100.0);
}

// Manual Tempo (id 35): 580v + 20, 20 to 600 BPM; host tempos are held to the same range.
inline constexpr double kMinTempoBpm = 20.0;
inline constexpr double kMaxTempoBpm = 600.0;
inline constexpr double kTempoSpanBpm = kMaxTempoBpm - kMinTempoBpm;
constexpr double manualTempoBpm(double v)
{
    return kTempoSpanBpm * v + kMinTempoBpm;
}
constexpr double manualTempoValue(double bpm)
{
    return (bpm - kMinTempoBpm) / kTempoSpanBpm;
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
// From the corner the text shows, 2000 to 18000 Hz.
inline double hiCutCutoffValue(double hz)
{
    return std::log(hz / 2000.0) / std::log(9.0);
}

} // namespace curves
