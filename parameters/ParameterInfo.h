// The one table of per-id facts that every parameter function reads (internal to this folder).
#pragma once

#include <cstdint>

// How getParameterValueText turns a normalised value into text.
enum class ValueTextKind : uint8_t {
    kNone, // empty text
    kOnOff,
    kProcessingMode, // Clean / Legacy / Lims / Full
    kReferenceLevel, // dB, 20v - 10
    kGain,           // dB, 6 dB per doubling, -oo at silence
    kTenths,         // 0.0 .. 10.0
    kGlobalPreset,
    kDelayTimeMs,
    kClockMode,
    kDelayNote,
    kDirectionMode,
    kHiCutCutoff, // kHz as "6k0"
    kManualVco,
    kPolarity,
    kWaveform,
    kLfoRate, // Hz
    kLfoSync,
    kLfoNote,
    kLfoOffset, // degrees
    kTempoSource,
    kManualTempo, // BPM
    kSideChainMix,
    kNoteViewStyle,
    kExtensionsOpen,
    kExtensionsDefault,
};

struct ParameterInfo {
    const char* name;
    const char* shortName;
    int32_t steps;
    double defaultValue;
    int32_t flags;
    ValueTextKind text;
};

// The row of an id, or the row of an unknown id ("-", nothing else) for any id outside 0..114.
const ParameterInfo& findParameterInfo(int32_t id);
