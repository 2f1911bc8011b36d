// The parameter table and the functions that read names, steps, defaults and flags from it.
#include "parameters/ParameterTable.h"

#include <array>
#include <cstring>
#include <string_view>

#include "parameters/ParameterCurves.h"
#include "parameters/ParameterInfo.h"

namespace {

using K = ValueTextKind;

// Effect parameters that presets store and apply, but that are not kept as globals when a preset
// loads with globals kept.
constexpr int32_t kInPreset = kParamAutomatable | kParamInPreset;                      // 9
// Kept across preset loads that keep globals, but never written into a preset.
constexpr int32_t kGlobalOnly = kParamAutomatable | kParamGlobal;                      // 5
// Only S.C.Monitor uses this combination. It is both global and stored in presets.
constexpr int32_t kGlobalInPreset = kParamAutomatable | kParamGlobal | kParamInPreset; // 13

// Stands for every id with no named row. It also fills the gap at id 38 inside kNamedRows, so that
// array positions keep matching ids.
constexpr ParameterInfo kUnknown{"-", "-", 0, 0.0, 0, K::kNone};

// Ids 0..41 in id order.
constexpr ParameterInfo kNamedRows[] = {
    {"Process", "Process", 1, 1.0, kInPreset, K::kOnOff},
    {"Processing Mode", "ProcMde", 3, 1.0, kInPreset, K::kProcessingMode},
    {"Sensitivity", "Sens", 1, 0.0, kInPreset, K::kOnOff},
    {"Reference Level", "RefLevl", 0, 0.5, kInPreset, K::kReferenceLevel},
    {"Input", "Input", 0, 0.5, kInPreset, K::kGain},
    {"Output", "Output", 0, 0.5, kInPreset, K::kGain},
    {"Mix", "Mix", 0, 0.5, kInPreset, K::kTenths},
    {"Bypass", "Bypass", 1, 0.0, kInPreset, K::kOnOff},
    {"Global", "Global", 1, 0.0, kGlobalOnly, K::kGlobalPreset},
    {"Glbl Sensitivity", "GSens", 1, 0.0, kGlobalOnly, K::kOnOff},
    {"Glbl Reference Level", "GRefLvl", 0, 0.5, kGlobalOnly, K::kReferenceLevel},
    {"Glbl Input", "GInput", 0, 0.5, kGlobalOnly, K::kGain},
    {"Glbl Output", "GOutput", 0, 0.5, kGlobalOnly, K::kGain},
    {"Glbl Mix", "GMix", 0, 0.5, kGlobalOnly, K::kTenths},
    {"Glbl Bypass", "GBypass", 1, 0.0, kGlobalOnly, K::kOnOff},
    {"Delay Time", "DlyTime", 0, curves::delayTimeValue(250.0), kInPreset, K::kDelayTimeMs},
    {"Dly-Clk Mode", "Dly-Clk", 1, 0.0, kInPreset, K::kClockMode},
    {"Delay Note", "DlyNote", 0, 22.0 / 59.0, kInPreset, K::kDelayNote},
    {"Delay X2", "DlyX2", 1, 0.0, kInPreset, K::kOnOff},
    {"Dly Invert", "DlyInv", 1, 0.0, kInPreset, K::kOnOff},
    {"Direction Mode", "DirMode", 3, 0.0, kInPreset, K::kDirectionMode},
    {"Feedback", "Feedbck", 0, 0.0, kInPreset, K::kTenths},
    {"Fbck Invert", "FbckInv", 1, 0.0, kInPreset, K::kOnOff},
    {"Hi Cut", "HiCut", 1, 0.0, kInPreset, K::kOnOff},
    {"Hi Cut Cutoff", "Cutoff", 0, 0.5, kInPreset, K::kHiCutCutoff},
    {"Inf Repeat", "InfRpt", 1, 0.0, kInPreset, K::kOnOff},
    {"Manual VCO", "ManVCO", 0, 0.5, kInPreset, K::kManualVco},
    {"Depth", "Depth", 0, 0.0, kInPreset, K::kTenths},
    {"Env Invert", "EnvInv", 1, 0.0, kInPreset, K::kPolarity},
    {"Waveform", "Wavefor", 0, 0.5, kInPreset, K::kWaveform},
    {"LFO Rate", "LFOrate", 0, 0.5, kInPreset, K::kLfoRate},
    {"LFO Sync", "LFOsync", 1, 0.0, kInPreset, K::kLfoSync},
    {"LFO Note", "LFOnote", 0, 37.0 / 59.0, kInPreset, K::kLfoNote},
    {"LFO Offset", "LFOofst", 0, 0.5, kInPreset, K::kLfoOffset},
    {"Enforce Manual Tempo", "EnfTmpo", 1, 0.0, kGlobalOnly, K::kTempoSource},
    {"Manual Tempo", "ManTmpo", 0, 9.0 / 37.0, kGlobalOnly, K::kManualTempo},
    {"S.C.Int-Ext", "scIntEx", 0, 0.0, kInPreset, K::kSideChainMix},
    {"S.C.Monitor", "scMonit", 1, 0.0, kGlobalInPreset, K::kOnOff},
    kUnknown,
    {"Note View Style", "NoteStl", 1, 0.0, kParamHidden, K::kNoteViewStyle},
    {"Show-Hide Extensions", "ShowExt", 1, 0.0, kParamHidden, K::kExtensionsOpen},
    {"Default Extensions Panel", "DefExt", 1, 0.0, kParamHidden, K::kExtensionsDefault},
};

// Read-only outputs among ids 42..114; the others there have flags 0.
constexpr int32_t kOutputIds[] = {
    kHostSyncOut,        kTempoOut,           kSampleRateOut, kLfoPhaseOut,
    kInputPeakOut,       kDelayTimeOut,       kDelayBlinkOut, kInfRepeatOut,
    kGainReduction1Out,  kGainReduction2Out,  kActivityOut,   kSideChainPresentOut,
    kSideChainLevelLOut, kSideChainLevelROut, kResetRequest,
};

// Runs at compile time in three steps. It first fills all 115 rows with the unknown row, then
// copies the named rows so that array position equals id, and finally overwrites only the flags of
// the output ids. An output such as kTempoOut (43) therefore keeps the name "-", 0 steps, default
// 0.0 and an empty text, with flags 2.
constexpr std::array<ParameterInfo, kParameterTableSize> buildTable()
{
    std::array<ParameterInfo, kParameterTableSize> table{};
    for (auto& row : table)
        row = kUnknown;
    // The counter only lines up with the ids because kNamedRows lists ids 0..41 in order with no
    // gaps.
    int32_t id = 0;
    for (const auto& row : kNamedRows)
        table[id++] = row;
    // The listed ids lie between 42 and 79, all inside the 115-row table.
    for (int32_t output : kOutputIds)
        table[output].flags = kParamReadOnly;
    return table;
}

constexpr auto kTable = buildTable();

// Adding or dropping a named row without a matching id would shift every later id. This check
// stops the build when the row count no longer equals ids 0..41.
static_assert(std::size(kNamedRows) == kDefaultExtensionsPanel + 1);
// Pins the two flag results: 1 | 4 | 8 = 13 for S.C.Monitor, and plain read-only for the last
// output.
static_assert(kTable[kSideChainMonitor].flags == 13 && kTable[kResetRequest].flags == kParamReadOnly);

// Proves at compile time that no text is ever cut. Each short name has at most 7 characters, and
// each name has at most 24 characters plus the terminator in 25 bytes. "Default Extensions Panel"
// is exactly 24.
constexpr bool shortNamesFit()
{
    for (const auto& row : kTable)
        if (std::string_view(row.shortName).size() > 7 || std::string_view(row.name).size() >= kParameterNameSize)
            return false;
    return true;
}
static_assert(shortNamesFit());

// Writes at most maxChars characters and then always a terminator, so out needs maxChars + 1
// bytes. Every table row has a literal, so text is never null here.
void copyText(const char* text, char* out, size_t maxChars)
{
    if (out == nullptr)
        return;
    size_t n = std::strlen(text);
    if (n > maxChars)
        n = maxChars;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

} // namespace

const ParameterInfo& findParameterInfo(int32_t id)
{
    // Negative ids and ids from 115 up share the unknown row. For example, kHostBypass (115) and
    // kZoomSetting (145) both answer "-" with flags 0.
    if (id < 0 || id >= kParameterTableSize)
        return kUnknown;
    return kTable[static_cast<size_t>(id)];
}

void getParameterName(int32_t id, char* out)
{
    copyText(findParameterInfo(id).name, out, kParameterNameSize - 1);
}

void getParameterShortName(int32_t id, char* out)
{
    // At most 7 characters plus the terminator, which is 8 bytes of the 9-byte short-name buffer.
    copyText(findParameterInfo(id).shortName, out, 7);
}

int32_t getParameterStepCount(int32_t id)
{
    return findParameterInfo(id).steps;
}

double getParameterDefault(int32_t id)
{
    return findParameterInfo(id).defaultValue;
}

int32_t getParameterFlags(int32_t id)
{
    // Outputs answer 2, hidden GUI settings 16, and any id without a row 0.
    return findParameterInfo(id).flags;
}
