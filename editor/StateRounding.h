// Rounding a normalised value to a switch state: x + 0.5 truncated toward zero.
#pragma once

#include <cstdint>

// Safe for any double a host may send: NaN and values below 0.5 give 0, huge values stay in range.
inline int32_t roundedState(double v)
{
    if (!(v >= 0.5))
        return 0;
    return static_cast<int32_t>((v < 1.0e9 ? v : 1.0e9) + 0.5);
}
