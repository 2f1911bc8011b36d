// Typed values: number reader, waveform words and the display-unit to normalised-value conversions.
#include "editor/ValueEntry.h"

#include <cmath>
#include <cstring>

#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

namespace {

bool equals(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

template <size_t N> bool equalsAny(const char* text, const char* const (&list)[N])
{
    for (const char* item : list)
        if (equals(text, item))
            return true;
    return false;
}

// Whole texts made only of marks: no number at all.
const char* const kRefusedTexts[] = {".",  "..", "k",  "kk", ".k", "-.k", "k.", "-k.", ",",  ",,",
                                     ".,", ",.", "-.", "-",  "-,", "m",   "m.", "-.m", ".m", "mm"};

// Tidying of doubled or mixed marks, applied in this order.
const char* const kMarkEdits[][2] = {{".,", "."}, {",.", "."}, {",,", "."}, {",", "."},  {"..", "."}, {"kk", "k"},
                                     {".k", "k"}, {"k.", "k"}, {".m", "m"}, {"m.", "m"}, {"mm", "m"}};

// Full "squere" spellings go first: replacing "e" before them would leave "squ0r0", which no one could type
// into a value on purpose.
const char* const kWaveformEdits[][2] = {
    {"squere", "10"}, {"Squere", "10"}, {"SQUERE", "10"}, {"ENV", "0"},   {"env", "0"},   {"Env", "0"},
    {"En", "0"},      {"en", "0"},      {"EN", "0"},      {"E", "0"},     {"e", "0"},     {"sinus", "-10"},
    {"Sinus", "-10"}, {"SINUS", "-10"}, {"sin", "-10"},   {"Sin", "-10"}, {"SIN", "-10"}, {"si", "-10"},
    {"Si", "-10"},    {"SI", "-10"},    {"sqr", "10"},    {"Sqr", "10"},  {"SQR", "10"},  {"SQ", "10"},
    {"sq", "10"},     {"Sq", "10"},     {"S", "-10"},     {"s", "-10"}};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isMark(char c)
{
    return c == '.' || c == ',' || c == 'k' || c == 'm';
}

bool inRange(double x, double low, double high)
{
    return x >= low && x <= high;
}

} // namespace

void copyEntryText(const char* text, char* buffer)
{
    size_t n = 0;
    if (text)
        for (; n < kValueEntryMaxChars && text[n] != '\0'; ++n)
            buffer[n] = text[n];
    buffer[n] = '\0';
}

int32_t replaceAll(char* text, size_t capacity, const char* find, const char* with)
{
    const size_t findLength = std::strlen(find);
    const size_t withLength = std::strlen(with);
    if (findLength == 0 || capacity == 0)
        return 0;
    int32_t count = 0;
    size_t length = std::strlen(text);
    char* from = text;
    while (char* hit = std::strstr(from, find)) {
        const size_t newLength = length - findLength + withLength;
        if (newLength + 1 > capacity)
            break;
        char* tail = hit + findLength;
        std::memmove(hit + withLength, tail, std::strlen(tail) + 1);
        std::memcpy(hit, with, withLength);
        length = newLength;
        from = hit + withLength;
        ++count;
    }
    return count;
}

void replaceWaveformWords(char* text, size_t capacity)
{
    for (const auto& edit : kWaveformEdits)
        replaceAll(text, capacity, edit[0], edit[1]);
}

bool parseNumericText(char* text, double* out)
{
    if (!text || !out)
        return false;
    // A leading control character (a stray key code from the field) is skipped.
    const unsigned char first = static_cast<unsigned char>(text[0]);
    char* p = (first >= 1 && first <= 31) ? text + 1 : text;
    const size_t capacity = kValueEntryBufferSize - static_cast<size_t>(p - text);

    if (equalsAny(p, kRefusedTexts))
        return false;
    replaceAll(p, capacity, "+", "");
    replaceAll(p, capacity, " ", "");
    for (const auto& edit : kMarkEdits)
        replaceAll(p, capacity, edit[0], edit[1]);

    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
        if (*p == '\0')
            return false;
    }

    // Digits accumulate in a double (no integer overflow); the first mark is the decimal point and every
    // character after it divides by ten, later marks count as the digit 0; "k" and "m" scale.
    double number = 0.0;
    double scale = 1.0;
    bool pointSeen = false;
    int digits = 0;
    int afterPoint = 0;
    for (; *p != '\0'; ++p) {
        const char c = *p;
        int digit = 0;
        if (isDigit(c)) {
            digit = c - '0';
        } else if (isMark(c)) {
            if (c == 'k')
                scale = 1000.0;
            else if (c == 'm')
                scale = 0.001;
            if (!pointSeen) {
                pointSeen = true;
                continue;
            }
        } else {
            return false;
        }
        if (++digits > kValueEntryMaxDigits)
            return false;
        number = number * 10.0 + digit;
        if (pointSeen)
            ++afterPoint;
    }
    double result = scale * (number / std::pow(10.0, afterPoint));
    if (negative)
        result = -result;
    if (!std::isfinite(result))
        return false;
    // Every spelling of zero, "-0" included, reads as plus zero.
    *out = result == 0.0 ? 0.0 : result;
    return true;
}

bool convertEnteredNumber(int32_t tag, double x, double x2Factor, double vcoFactor, QelEnteredValue* out)
{
    if (!out || !std::isfinite(x))
        return false;
    double v = 0.0;
    int32_t id = tag;
    switch (tag) {
    case kInput:
    case kOutput:
    case kGlobalInput:
    case kGlobalOutput:
        // Gains: 0.5 x 2^(x / 12) is the inverse of the dB text; below -120 dB is silence ("-oo").
        if (!(x <= 12.0))
            return false;
        v = x < -120.0 ? 0.0 : 0.5 * std::exp2(x / 12.0);
        break;
    case kMix:
    case kGlobalMix:
    case kFeedback:
    case kDepth:
        if (!inRange(x, 0.0, 10.0))
            return false;
        v = x / 10.0;
        break;
    case kReferenceLevel:
    case kGlobalReferenceLevel:
        // -10..10 dB around the -10 dBV reference (0.316227766016838 = 10^(-10/20)).
        if (!inRange(x, -10.0, 10.0))
            return false;
        v = std::log10(std::pow(10.0, x / 20.0) / 0.316227766016838);
        break;
    case kHiCutCutoff:
        if (!inRange(x, 2000.0, 18000.0))
            return false;
        v = curves::hiCutCutoffValue(x);
        break;
    case kManualVco:
        if (!inRange(x, 0.5, 1.5))
            return false;
        v = x - 0.5;
        break;
    case kWaveform:
        if (!inRange(x, -10.0, 10.0))
            return false;
        v = (x + 10.0) / 20.0;
        break;
    case kLfoRate:
        // Only the rates the parameter can hold (0.1 to 10 Hz); anything else would leave 0..1.
        if (!inRange(x, 0.1, 10.0))
            return false;
        v = curves::lfoRateValue(x);
        break;
    case kLfoOffset:
        if (!inRange(x, -180.0, 180.0))
            return false;
        v = (x + 180.0) / 360.0;
        break;
    case kDelayTextEditTag: {
        // Delay in ms: the X2 and VCO factors stretch the shown range; a factor not yet known counts as 1.
        const double x2 = x2Factor > 0.0 ? x2Factor : 1.0;
        const double vco = vcoFactor > 0.0 ? vcoFactor : 1.0;
        if (!inRange(x, 0.0, curves::clockedDelayRangeMs(x2, vco)))
            return false;
        id = kDelayTime;
        v = curves::clockedDelayValue(x, x2, vco);
        break;
    }
    case kTempoTextEditTag:
        if (!inRange(x, curves::kMinTempoBpm, curves::kMaxTempoBpm))
            return false;
        id = kManualTempo;
        v = curves::manualTempoValue(x);
        break;
    default: return false;
    }
    if (!std::isfinite(v))
        return false;
    // Rounding at the range ends must not step outside 0..1.
    out->id = id;
    out->value = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
    return true;
}

bool evaluateValueEntry(int32_t tag, const char* text, double x2Factor, double vcoFactor, QelEnteredValue* out)
{
    char buffer[kValueEntryBufferSize];
    copyEntryText(text, buffer);
    if (tag == kWaveform)
        replaceWaveformWords(buffer, sizeof buffer);
    double x = 0.0;
    return parseNumericText(buffer, &x) && convertEnteredNumber(tag, x, x2Factor, vcoFactor, out);
}
