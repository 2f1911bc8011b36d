// What a processor state written after any input must look like.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

// 39 little-endian doubles: each value -1 (never received) or within 0..1, the bypass 0 or 1.
inline void abortUnlessValidProcessorState(const std::vector<uint8_t>& bytes)
{
    constexpr std::size_t kValues = 39;
    if (bytes.size() != kValues * 8)
        std::abort();
    for (std::size_t index = 0; index < kValues; ++index) {
        uint64_t bits = 0;
        for (int b = 7; b >= 0; --b)
            bits = (bits << 8) | bytes[index * 8 + static_cast<std::size_t>(b)];
        const double value = std::bit_cast<double>(bits);
        const bool last = index == kValues - 1;
        if (last && value != 0.0 && value != 1.0)
            std::abort();
        if (!last && value != -1.0 && !(value >= 0.0 && value <= 1.0))
            std::abort();
    }
}
