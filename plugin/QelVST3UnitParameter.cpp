// Host-only parameter within 0..1 with texts formatted and parsed by our own bounded code.
#include "plugin/QelVST3UnitParameter.h"

#include <charconv>
#include <cmath>

#include "plugin/QelHostText.h"

namespace Kelvorn {

using namespace Steinberg;

namespace {

// The same four decimals set the base class's precision and the text that toString prints.
constexpr int kDecimals = 4;
// A host String128 holds 128 UTF-16 units, so no more than that many are ever read.
constexpr int kMaxTextUnits = 128;

double unitRange(double value)
{
    // NaN fails this test, so it joins the negatives at 0.0. For example, 1.7 gives 1.0 and -0.3
    // gives 0.0.
    if (!(value >= 0.0))
        return 0.0; // NaN and negatives
    return value > 1.0 ? 1.0 : value;
}

} // namespace

QelVST3UnitParameter::QelVST3UnitParameter(const Vst::TChar* title, int32 stepCount, int32 flags, Vst::ParamID id)
{
    info.id = id;
    // The UTF-16 title is copied unit by unit. Copying stops at the terminator or at
    // kHostTextMaxChars, whichever comes first.
    for (int i = 0; i < kHostTextMaxChars && title[i] != 0; ++i)
        info.title[i] = title[i];
    info.stepCount = stepCount;
    info.defaultNormalizedValue = 0.0;
    info.unitId = Vst::kRootUnitId;
    info.flags = flags;
    precision = kDecimals;
}

void QelVST3UnitParameter::toString(Vst::ParamValue value, Vst::String128 string) const
{
    value = unitRange(value);
    // A switch shows "Off" at exactly 0.5, because only values above 0.5 show "On".
    if (info.stepCount == 1) {
        widenHostText(value > 0.5 ? "On" : "Off", string);
        return;
    }
    // At most "1.0000": far below the host's 128 units.
    char text[16] = {};
    // The end pointer leaves the last byte free for the terminator. For example, 0.25 becomes
    // "0.2500", and written.ptr points at text + 6.
    const auto written = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, kDecimals);
    *written.ptr = 0;
    widenHostText(text, string);
}

bool QelVST3UnitParameter::fromString(const Vst::TChar* string, Vst::ParamValue& valueNormalized) const
{
    double value = 0.0;
    // The output is touched only when parsing succeeds.
    if (!parseUnitValueText(string, value))
        return false;
    valueNormalized = value;
    return true;
}

bool parseUnitValueText(const Vst::TChar* text, double& value)
{
    if (text == nullptr)
        return false;
    char ascii[kMaxTextUnits + 1] = {};
    int length = 0;
    // The loop stops at a terminator or after 128 units, and ascii has one spare zero byte.
    for (; length < kMaxTextUnits && text[length] != 0; ++length) {
        const auto unit = static_cast<char16_t>(text[length]);
        // A single unit above 0x7F, such as a non-breaking space, refuses the whole text.
        if (unit >= 0x80)
            return false; // no number we accept needs more than ASCII
        ascii[length] = static_cast<char>(unit);
    }
    const char* begin = ascii;
    const char* end = ascii + length;
    // std::from_chars neither skips spaces nor accepts '+', so both are stripped here. result.ptr
    // is not checked, so "0.5 dB" reads as 0.5.
    while (begin < end && *begin == ' ')
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    double parsed = 0.0;
    // The general format also takes exponents: "5e-1" gives 0.5.
    const auto result = std::from_chars(begin, end, parsed, std::chars_format::general);
    // "nan" and "inf" parse but fail isfinite, "1.5" is out of range, and "1e999" returns an error
    // code.
    if (result.ec != std::errc() || !std::isfinite(parsed) || parsed < 0.0 || parsed > 1.0)
        return false;
    value = parsed;
    return true;
}

} // namespace Kelvorn
