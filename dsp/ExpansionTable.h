// The D/A converter's expansion |x|^1.303692 at every level the A/D converter can output.
#pragma once

#include <array>
#include <cstddef>

#include "dsp/SignalMath.h"

// The A/D converter's levels are k/8192 - 1, so their magnitudes are i/8192 with i = 0..8192. The
// table holds the expansion of each, computed by the same function the D/A converter would call,
// so a lookup gives the identical result at a fraction of the time. 64 KB of constants, filled
// once per process (on the first effect's construction, not on the audio thread) and shared by
// every instance, so many instances do not crowd each other out of the caches.
struct ExpansionTable {
    static constexpr double kExponent = 1.303692;
    static constexpr double kSteps = 8192.0; // table entries per unit of magnitude
    static constexpr std::size_t kSize = 8193;

    ExpansionTable()
    {
        for (std::size_t i = 0; i < kSize; ++i)
            values[i] = dspmath::fastPow(double(i) / kSteps, kExponent);
    }

    static const ExpansionTable& shared()
    {
        static const ExpansionTable table;
        return table;
    }

    std::array<double, kSize> values;
};
