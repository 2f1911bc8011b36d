// Plain one-channel forms of the converters' and level stages' per-sample math: the reference the
// left/right pair forms in dsp/ must match bit for bit.
#pragma once

#include <cmath>

#include "dsp/ConverterStage.h"
#include "dsp/DynamicsStage.h"
#include "dsp/SignalMath.h"

namespace scalar {

inline double signOf(double x)
{
    return x < 0.0 ? -1.0 : 1.0;
}

inline double quantise(double x)
{
    double code = (x + 1.0) * 8191.5;
    if (!(code >= 0.0))
        code = 0.0;
    if (code > converter::kTopLevel)
        code = converter::kTopLevel;
    return double(int(code)) * converter::kLevelStep - 1.0;
}

inline double compress(double u)
{
    return dspmath::fastPow(dspmath::fastTanh(u * u), converter::kCompressExponent * 0.5);
}

inline double saturate(double x)
{
    const double u = x * 0.125 * 1.4;
    const double sign = u < 0.0 ? -1.0 : 1.0;
    const double u2 = u * u;
    const double y = std::sqrt(std::sqrt(dspmath::fastTanh(u2 * u2))) * 2.1;
    const double y2 = y * y;
    const double z = y - y2 * y2 * 0.0625;
    return z * sign * 0.3377 * 8.0;
}

inline double knee(double level)
{
    if (!(level > 1.201))
        return dynamics::kKneeFloor;
    return dspmath::xOverTanh(level - 1.2) + 0.201;
}

} // namespace scalar
