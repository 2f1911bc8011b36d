// How the effect packs a unit into a 0..1 output parameter, and how a reader unpacks it.
#pragma once

#include <cmath>

#include "parameters/ParameterCurves.h"

namespace outputs {

// Tempo (id 43): BPM / 10000, so 20 to 600 BPM fit with room for any host tempo.
inline constexpr double kTempoScaleBpm = 10000.0;
constexpr double encodeTempo(double bpm)
{
    return bpm / kTempoScaleBpm;
}
constexpr double decodeTempo(double v)
{
    return kTempoScaleBpm * v;
}

// Sample rate (id 44): Hz / 1000000.
inline constexpr double kSampleRateScaleHz = 1000000.0;
constexpr double encodeSampleRate(double hz)
{
    return hz / kSampleRateScaleHz;
}
constexpr double decodeSampleRate(double v)
{
    return kSampleRateScaleHz * v;
}

// Delay time (id 47): the delay in force in ms times the clock factor, over 3 x 9600 ms (X2 and the slowest
// Manual VCO can triple it).
inline constexpr double kDelayTimeScaleMs = 3.0 * curves::kMaxDelayMs;
constexpr double encodeDelayTime(double delayMs, double clockFactor)
{
    return delayMs * clockFactor / kDelayTimeScaleMs;
}
// Rounded to whole ms, as the read-out shows it: floor(28800 v + 0.5).
inline double decodeDelayTime(double v)
{
    return std::floor(kDelayTimeScaleMs * v + 0.5);
}

} // namespace outputs
