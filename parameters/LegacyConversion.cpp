// Conversions from the predecessor product's parameter slots, note encoding and defaults.
#include "parameters/LegacyConversion.h"

#include <cmath>

#include "parameters/NoteTables.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

namespace {

// The predecessor's delay range was 3200 ms, ours is 9600 ms.
constexpr double kLegacyDelayScale = curves::delayTimeValue(3200.0);

// Slot -> id, in slot order.
constexpr int32_t kSlotIds[] = {
    kInput,          kOutput,    kMix,   kDelayTime, kDelayX2, kDelayInvert, kFeedback, kHiCut,
    kFeedbackInvert, kManualVco, kDepth, kWaveform,  kLfoRate, kInfRepeat,   kProcess,  kDelayClockMode,
};
constexpr int32_t kSlotCount = static_cast<int32_t>(std::size(kSlotIds));

constexpr int32_t kLegacyNumerators[] = {1, 3, 5, 7, 9};
constexpr int32_t kLegacyDenominators[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};

// floor(value x count) in single precision, forced into 0..count-1 (NaN picks 0).
int32_t pickIndex(double value, int32_t count)
{
    const float scaled = std::floor(static_cast<float>(value) * static_cast<float>(count));
    if (!(scaled >= 0.0f))
        return 0;
    if (scaled > static_cast<float>(count - 1))
        return count - 1;
    return static_cast<int32_t>(scaled);
}

// Position of "1/4", the fallback for a length no row holds.
constexpr double kQuarterNotePosition = 0.3728813559322;

} // namespace

int32_t mapLegacyParameter(int32_t slot, double* value)
{
    if (slot < 0 || slot >= kSlotCount)
        return kUnusedParameter;
    const int32_t id = kSlotIds[slot];
    if (value != nullptr) {
        if (id == kDelayTime)
            *value *= kLegacyDelayScale;
        else if (id == kInfRepeat)
            *value = 0.0; // a preset never starts frozen
    }
    return id;
}

double mapLegacyNote(double numeratorValue, double denominatorValue)
{
    const double numerator = kLegacyNumerators[pickIndex(numeratorValue, 5)];
    const double denominator = kLegacyDenominators[pickIndex(denominatorValue, 13)];
    for (const QelNoteRow& row : kDelayNoteTable)
        if (row.numerator == numerator && row.denominator == denominator)
            return row.position;
    return kQuarterNotePosition;
}

double getLegacyDefault(int32_t id)
{
    switch (id) {
    case kProcess:
    case kSensitivity:
    case kGlobalSensitivity:
    case kEnvInvert: return 1.0;
    case kProcessingMode: return 1.0 / 3.0; // "Legacy"
    case kBypass:
    case kGlobal:
    case kGlobalBypass:
    case kDelayClockMode:
    case kDelayX2:
    case kDelayInvert:
    case kDirectionMode:
    case kFeedback:
    case kFeedbackInvert:
    case kHiCut:
    case kInfRepeat:
    case kDepth:
    case kLfoSync:
    case kEnforceManualTempo:
    case kNoteViewStyle:
    case kShowHideExtensions:
    case kDefaultExtensionsPanel: return 0.0;
    default: return getParameterDefault(id);
    }
}
