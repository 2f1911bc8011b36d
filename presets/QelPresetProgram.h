// The unit in which presets are kept: a 24-byte name and the 38 normalised values of ids 0..37.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parameters/ParameterId.h"

inline constexpr int32_t kPresetParameterCount = kEffectParameterCount; // ids 0..37
inline constexpr std::size_t kPresetNameSize = 24;                      // 23 characters and a zero
inline constexpr int32_t kBankProgramCount = 134;                       // 132 factory presets and two "Init"

// Plain record copied by value, fields without gaps, as banks and undo snapshots store it.
struct QelPresetProgram {
    char name[kPresetNameSize];
    float values[kPresetParameterCount];
};
static_assert(sizeof(QelPresetProgram) == kPresetNameSize + 4 * kPresetParameterCount);

// Sets the name from text, cut to 23 characters, the bytes after the terminator zero; null gives "".
void setPresetProgramName(QelPresetProgram* program, const char* text);
// Copies a name field of 24 bytes as found in outside data: always terminated within the 24
// bytes (a name without a zero keeps its first 23 characters), the rest zero.
void copyPresetNameField(QelPresetProgram* program, const uint8_t* field);
