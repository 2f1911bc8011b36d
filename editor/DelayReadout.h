// The five-digit delay read-out: which digit each position shows for a number or a note fraction.
#pragma once

#include <array>
#include <cstdint>

// A digit 0..9, or kBlankDigit for an unlit position. A digit meter shows digit d for the value d / 10
// and nothing for 1.0 (or more).
inline constexpr int32_t kBlankDigit = 10;
inline constexpr int32_t kReadoutDigitCount = 5;
using QelReadoutDigits = std::array<int32_t, kReadoutDigitCount>;

// Leftmost first. From 10000 on all five positions show (a ten-thousands digit of 10 or more shows
// nothing); below, leading zeros are blank and the units digit always shows. A negative number, or NaN,
// shows a lone 0.
QelReadoutDigits delayDigitsForNumber(double number);

// The note read-out "n / d": blank, n, blank, tens of d (blank below 10), units of d.
QelReadoutDigits delayDigitsForNote(int32_t numerator, int32_t denominator);

// The meter value of one position.
inline double digitMeterValue(int32_t digit)
{
    return digit / 10.0;
}

// Delay time in ms from the normalised Delay Time, the X2 factor (1 or 2) and the VCO factor
// (Manual VCO + 0.5), rounded to an integer: what the knobs set, before the processor reports it.
double delayMsFromKnobs(double x2Factor, double delayValue, double vcoFactor);

// Length in ms of the note n / d (of a whole note) at tempo BPM, truncated to an integer; 0 when it has no
// sensible value (zero denominator or tempo).
double noteLengthMs(int32_t numerator, int32_t denominator, double tempo);
