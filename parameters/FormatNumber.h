// Fixed-point number text as the read-outs show it: the fraction fills the text up to 8 characters.
#pragma once

#include <cstdint>

// Smallest buffer formatNumber writes into, terminating zero included.
inline constexpr int kFormatNumberSize = 10;

// Writes value with `decimals` digits after the point: 12 with 1 decimal is "12.0", 0.75 is "0.8",
// 9600 with 0 decimals "9600", 1.5 with 2 decimals "1.50", but 1.0 with 2 decimals "1.0" (a zero
// fraction keeps a single digit). Values beyond -9999999..99999999, NaN and infinity
// give an empty text. Locale-independent.
void formatNumber(float value, int32_t decimals, char* out);
