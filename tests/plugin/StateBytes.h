// Processor states written by hand: little-endian doubles.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

// Each double's bit pattern is written low byte first: 1.0 gives 00 00 00 00 00 00 F0 3F.
inline std::vector<std::uint8_t> stateBytes(const std::vector<double>& values)
{
    std::vector<std::uint8_t> bytes;
    for (double value : values) {
        auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i, bits >>= 8)
            bytes.push_back(static_cast<std::uint8_t>(bits & 0xff));
    }
    return bytes;
}

inline std::vector<double> stateValues(const std::vector<std::uint8_t>& bytes)
{
    std::vector<double> values;
    // Only whole 8-byte groups are read; 13 bytes give one value and the last 5 are ignored.
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t bits = 0;
        // The word is rebuilt from the highest byte down, which undoes the low-first order.
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | bytes[at + static_cast<std::size_t>(i)];
        values.push_back(std::bit_cast<double>(bits));
    }
    return values;
}
