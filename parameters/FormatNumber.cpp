// Fixed-point number text as the read-outs show it: the fraction fills the text up to 8 characters.
#include "parameters/FormatNumber.h"

#include <cmath>

namespace {

constexpr int kMaxChars = 8; // the fraction fills the text up to this length
constexpr double kPositiveLimit = 99999999.0;
constexpr double kNegativeLimit = 9999999.0; // the sign takes one character
// More fraction digits never fit beside the point and one integer digit.
constexpr int32_t kMaxDecimals = kMaxChars - 2;

} // namespace

void formatNumber(float value, int32_t decimals, char* out)
{
    if (out == nullptr)
        return;
    out[0] = '\0';
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDecimals)
        decimals = kMaxDecimals;

    // Rounding: a value whose next digits reach 0.49999 of the last kept unit goes one unit away
    // from zero; the digit loop below truncates.
    double x = value;
    const double scale = std::trunc(std::pow(10.0, decimals));
    const double y = scale * x;
    const double f = y - std::trunc(y);
    if (f >= 0.49999)
        x = std::pow(0.1, decimals) * (y + 1.0);
    else if (f <= -0.49999)
        x = std::pow(0.1, decimals) * (y - 1.0);

    // Within the limits sign, integer digits and point take at most 9 characters, which with the
    // terminating zero is exactly the caller's buffer.
    char text[kFormatNumberSize];
    int length = 0;
    double limit = kPositiveLimit;
    if (x < 0.0) {
        text[length++] = '-';
        x = -x;
        limit = kNegativeLimit;
    }
    if (!(x <= limit))
        return; // beyond the limits, NaN or infinity: empty text

    char digits[10];
    int digitCount = 0;
    for (auto whole = static_cast<int64_t>(std::floor(x)); digitCount == 0 || whole > 0; whole /= 10)
        digits[digitCount++] = static_cast<char>('0' + whole % 10);
    while (digitCount > 0)
        text[length++] = digits[--digitCount];
    text[length++] = '.';
    const int pointAt = length;

    const int places = kMaxChars - length;
    if (places > 0) {
        double scaled = std::fmod(x, 1.0) * std::pow(10.0, places);
        if (scaled <= 0.0) {
            text[length++] = '0';
        } else {
            // Digits taken from the right, so leading zeros of the fraction stay in place.
            for (int i = places - 1; i >= 0; --i) {
                text[pointAt + i] = static_cast<char>('0' + static_cast<int64_t>(scaled) % 10);
                scaled /= 10.0;
            }
            length += places;
        }
    }

    int end = pointAt + decimals;
    if (decimals == 0)
        end = pointAt - 1; // no fraction: drop the point too
    if (end < length)
        length = end;
    text[length] = '\0';
    for (int i = 0; i <= length; ++i)
        out[i] = text[i];
}
