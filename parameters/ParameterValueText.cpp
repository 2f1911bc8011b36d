// Display text of a normalised parameter value, by the text kind of the id's table row.
#include <charconv>
#include <cmath>
#include <cstring>

#include "parameters/FormatNumber.h"
#include "parameters/NoteTables.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterInfo.h"
#include "parameters/ParameterTable.h"

namespace {

using K = ValueTextKind;

// Integer part of x + 0.5; x is never negative here.
int rounded(double x)
{
    // Truncation equals half-up rounding only because x is not negative. For example, 3 × 0.5 =
    // 1.5 becomes 2.
    return static_cast<int>(x + 0.5);
}

void copyText(const char* text, char* out)
{
    // Copies at most 63 characters. The explicit terminator covers a text that reaches the limit,
    // where strncpy would write none.
    std::strncpy(out, text, kParameterValueTextSize - 1);
    out[kParameterValueTextSize - 1] = '\0';
}

// printf-style "%.<precision>f" in the C locale whatever locale the host has set.
void writeFixed(double value, int precision, char* out)
{
    // to_chars may use at most 63 characters. If the number does not fit, the terminator goes at
    // out and the text becomes empty.
    const auto result =
        std::to_chars(out, out + kParameterValueTextSize - 1, value, std::chars_format::fixed, precision);
    *(result.ec == std::errc() ? result.ptr : out) = '\0';
}

// Locale-free "%d".
char* writeInt(int value, char* out)
{
    // The longest int text, "-2147483648", has 11 characters, so 12 bytes suffice. The caller
    // writes the terminator at the returned end.
    return std::to_chars(out, out + 12, value).ptr;
}

const char* pick(double v, const char* off, const char* on)
{
    // After clamping, this picks `on` exactly when v >= 0.5.
    return rounded(v) == 1 ? on : off;
}

void writeWaveform(double v, char* out)
{
    // Five bands with a narrow "env" window around the middle. For example, v = 0.25 gives -5.0
    // and v = 0.75 gives 5.0.
    if (v < 0.005)
        copyText("sin", out);
    else if (v < 0.498)
        writeFixed(20.0 * v - 10.0, 1, out);
    else if (v < 0.502)
        copyText("env", out);
    else if (v < 0.995)
        writeFixed(20.0 * (v - 0.5), 1, out);
    else
        copyText("sqr", out);
}

void writeCutoff(double v, char* out)
{
    // Cutoff in hundreds of Hz, 2 kHz at 0 to 18 kHz at 1.
    const int n = rounded(curves::hiCutCutoff(v) * 6.0 * 10.0);
    // For v = 0.5, 9^0.5 = 3 and the curve gives about 1.0, so n = 60 and the text is "6k0". For v
    // = 1 the curve gives 3, so n = 180 and the text is "18k0".
    char* end = writeInt(n / 10, out);
    *end++ = 'k';
    *writeInt(n % 10, end) = '\0';
}

void writeGain(double v, char* out)
{
    // 6 × log2 of 4v² dB. v = 0.5 gives power 1, so 0 dB. v = 1 gives power 4, so 12 dB. Below
    // power 1e-6 (v under 0.0005) the text is "-oo".
    const double power = 4.0 * v * v;
    if (power < 1e-6)
        copyText("-oo", out);
    else
        formatNumber(static_cast<float>(6.0 * std::log10(power) / std::log10(2.0)), 1, out);
}

} // namespace

void getParameterValueText(int32_t id, double value, char* out)
{
    if (out == nullptr)
        return;
    // Starts empty, so an id of kind kNone (every unknown id) gives "".
    out[0] = '\0';
    double v = value;
    // The clamp comes before the switch so that rounded(3v) stays in 0..3 for the four-name arrays
    // and note rows stay in 0..59.
    if (v > 1.0)
        v = 1.0;
    if (!(v >= 0.0))
        v = 0.0; // below 0 and NaN

    static const char* const kModes[] = {"Clean", "Legacy", "Lims", "Full"};
    static const char* const kDirections[] = {"Forward", "Backward", "Reverse", "Bounce"};

    switch (findParameterInfo(id).text) {
    case K::kNone: break;
    case K::kOnOff: copyText(pick(v, "Off", "On"), out); break;
    // v = 0.5 gives rounded(1.5) = 2, which is "Lims".
    case K::kProcessingMode: copyText(kModes[rounded(3.0 * v)], out); break;
    // 0.316227766016838 is 10^-0.5, so the text is 20(v - 0.5). The range runs from -10.0 at 0 to
    // 10.0 at 1.
    case K::kReferenceLevel: writeFixed(20.0 * std::log10(std::pow(10.0, v) * 0.316227766016838), 1, out); break;
    case K::kGain: writeGain(v, out); break;
    case K::kTenths: formatNumber(static_cast<float>(10.0 * v), 1, out); break;
    case K::kGlobalPreset: copyText(pick(v, "Preset", "Global"), out); break;
    // Rounded to whole ms before formatting. The default 250/9600 shows 250.
    case K::kDelayTimeMs: formatNumber(static_cast<float>(rounded(curves::delayTimeMs(v))), 0, out); break;
    case K::kClockMode: copyText(pick(v, "Dly", "Clk"), out); break;
    // The default 22/59 selects row 22.
    case K::kDelayNote: copyText(kDelayNoteTable[noteRowForValue(v)].name, out); break;
    case K::kDirectionMode: copyText(kDirections[rounded(3.0 * v)], out); break;
    case K::kHiCutCutoff: writeCutoff(v, out); break;
    case K::kManualVco: formatNumber(static_cast<float>(v + 0.5), 2, out); break;
    case K::kPolarity: copyText(pick(v, "Positive", "Negative"), out); break;
    case K::kWaveform: writeWaveform(v, out); break;
    case K::kLfoRate:
        // The top value is written directly instead of being passed through the curve. For
        // example, v = 0.5 gives 10 × 0.1 = 1 Hz.
        if (v == 1.0)
            copyText("10.", out);
        else
            formatNumber(static_cast<float>(curves::lfoRateHz(v)), 2, out);
        break;
    case K::kLfoSync: copyText(v >= 0.5 ? "Synchro" : "Normal", out); break;
    case K::kLfoNote: copyText(kLfoNoteTable[noteRowForValue(v)].name, out); break;
    // 0 degrees at the middle, running from -180 at 0 to 180 at 1.
    case K::kLfoOffset: writeFixed(360.0 * v - 180.0, 0, out); break;
    case K::kTempoSource: copyText(v >= 0.5 ? "ManualTempo" : "DAWTempo", out); break;
    // The tempo the effect and the editor actually run at: 20 to 600 BPM.
    case K::kManualTempo: writeFixed(curves::manualTempoBpm(v), 1, out); break;
    case K::kSideChainMix: {
        // "Ext" is copied without a terminator. The digits follow it and then the terminator. For
        // example, v = 0.25 gives "Ext25".
        std::memcpy(out, "Ext", 3);
        *writeInt(rounded(100.0 * v), out + 3) = '\0';
        break;
    }
    case K::kNoteViewStyle: copyText(v >= 0.5 ? "Brenmar" : "Music", out); break;
    case K::kExtensionsOpen: copyText(v < 0.5 ? "Close" : "Open", out); break;
    case K::kExtensionsDefault: copyText(v >= 0.5 ? "Show" : "Hide", out); break;
    }
}
