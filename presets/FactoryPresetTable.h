// How the factory presets are written down: each sets some ids over a base of defaults.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"
#include "presets/FactoryBank.h"

namespace factory {

struct Setting {
    int32_t id = -1; // -1 ends the list
    double value = 0.0;
};

enum class Base : uint8_t {
    kDefaults,       // the parameter defaults ("Default")
    kLegacyDefaults, // the predecessor's defaults ("Default Legacy")
};

struct Row {
    const char* name;
    int32_t category;
    Base base;
    Setting settings[kPresetParameterCount];
};

// The rows of factory presets 0..45, 46..93 and 94..131, in index order.
std::span<const Row> makerRows();
std::span<const Row> guestRowsA();
std::span<const Row> guestRowsB();

// Units a sound designer thinks in, turned into normalised values.
inline double ms(double milliseconds)
{
    return curves::delayTimeValue(milliseconds);
}
// Input and output gain in dB: the gain is 4 v^2, 0 dB at 0.5, +12 dB at 1.
inline double gainDb(double db)
{
    return 0.5 * std::pow(2.0, db / 12.0);
}
// LFO rate in Hz, 0.1 to 10 Hz over 0..1 (100^v x 0.1).
inline double rateHz(double hz)
{
    return std::log10(hz / 0.1) / 2.0;
}
// Hi-cut corner in kHz, 2 to 18 kHz over 0..1 (9^v x 2).
inline double cutoffKHz(double kHz)
{
    return std::log(kHz / 2.0) / std::log(9.0);
}

// Rows of the delay-note table; the LFO-note table holds the same notes in reverse order.
enum NoteRow : int32_t {
    kNote1_64 = 1,
    kNote1_32 = 3,
    kNote1_16T = 4,
    kNote1_16 = 7,
    kNote1_8T = 10,
    kNote1_16D = 11,
    kNote1_8 = 14,
    kNote1_4T = 18,
    kNote1_8D = 19,
    kNote1_4 = 22,
    kNote1_4D = 27,
    kNote1_2 = 30,
    kNote1_1 = 38,
    kNote2_1 = 46,
};
inline double delayNote(NoteRow row)
{
    return static_cast<int32_t>(row) / 59.0;
}
inline double lfoNote(NoteRow row)
{
    return (59 - static_cast<int32_t>(row)) / 59.0;
}

inline constexpr double kClean = 0.0, kLegacy = 1.0 / 3.0, kLims = 2.0 / 3.0, kFull = 1.0;
inline constexpr double kForward = 0.0, kBackward = 1.0 / 3.0, kReverse = 2.0 / 3.0, kBounce = 1.0;
// Waveform: sine at 0, the envelope follower at 0.5, square at 1.
inline constexpr double kSine = 0.0, kEnvelope = 0.5, kSquare = 1.0;
inline constexpr double kOn = 1.0;

} // namespace factory
