// Digits of the delay read-out for a number or a note fraction.
#include "editor/DelayReadout.h"

#include <cmath>

#include "parameters/ParameterCurves.h"

// A negative number or NaN fails this test and leaves every position blank except the units, which
// the array's last member sets to 0: a lone 0.
QelReadoutDigits delayDigitsForNumber(double number)
{
    QelReadoutDigits d{kBlankDigit, kBlankDigit, kBlankDigit, kBlankDigit, 0};
    if (!(number >= 0.0))
        return d;
    // Past int32: the ten-thousands position is blank anyway, so any large number reads the same.
    const double limited = number < 2147483647.0 ? number : 2147483647.0;
    const int64_t n = static_cast<int64_t>(limited);
    // Digits fill from the right, and a higher position lights only once the number reaches it.
    // For example, 1234 gives {blank, 1, 2, 3, 4} and 12345 gives {1, 2, 3, 4, 5}. For 123456 the
    // top part is 12, which is not below kBlankDigit, so the result is {blank, 3, 4, 5, 6}.
    d[4] = static_cast<int32_t>(n % 10);
    if (n >= 10)
        d[3] = static_cast<int32_t>(n / 10 % 10);
    if (n >= 100)
        d[2] = static_cast<int32_t>(n / 100 % 10);
    if (n >= 1000)
        d[1] = static_cast<int32_t>(n / 1000 % 10);
    if (n >= 10000) {
        const int64_t top = n / 10000;
        d[0] = top < kBlankDigit ? static_cast<int32_t>(top) : kBlankDigit;
    }
    return d;
}

QelReadoutDigits delayDigitsForNote(int32_t numerator, int32_t denominator)
{
    // Any value outside 0..9 becomes blank rather than a wrong frame. For example, 3/16 gives
    // {blank, 3, blank, 1, 6} and 1/4 gives {blank, 1, blank, blank, 4}.
    auto digit = [](int32_t k) { return k >= 0 && k <= 9 ? k : kBlankDigit; };
    const int32_t tens = denominator / 10;
    return {kBlankDigit, digit(numerator), kBlankDigit, denominator < 10 ? kBlankDigit : digit(tens),
            digit(denominator - 10 * tens)};
}

double delayMsFromKnobs(double x2Factor, double delayValue, double vcoFactor)
{
    const double ms = curves::clockedDelayMs(x2Factor, delayValue, vcoFactor);
    // A non-finite result from the curve reads as 0. Adding 0.5 before floor rounds halves up, so
    // 12.5 becomes 13.
    return std::isfinite(ms) ? std::floor(ms + 0.5) : 0.0;
}

double noteLengthMs(int32_t numerator, int32_t denominator, double tempo)
{
    const double divisor = denominator * tempo;
    // A zero, negative or NaN product returns 0 before the curve is called. A product is only
    // positive when denominator and tempo share a sign and neither is zero.
    if (!(divisor > 0.0))
        return 0.0;
    return std::trunc(curves::noteMs(numerator, denominator, tempo));
}
