// Per-id facts of the parameter set: names, step counts, defaults, flags and display texts.
#pragma once

#include <cstdint>

#include "parameters/ParameterId.h"

// Smallest buffers the text functions write into, terminating zero included.
inline constexpr int kParameterNameSize = 25;
inline constexpr int kParameterShortNameSize = 9;
inline constexpr int kParameterValueTextSize = 64;

// All functions are pure, allocate nothing and accept any id; unknown ids give "-", an empty text,
// 0 steps, default 0.0 and flags 0. A null buffer is left alone.
void getParameterName(int32_t id, char* out);
// At most 7 characters.
void getParameterShortName(int32_t id, char* out);
// The value is first forced into 0..1 (NaN counts as 0). Independent of the process locale.
void getParameterValueText(int32_t id, double value, char* out);
// 0 continuous, 1 two states, 3 four states.
int32_t getParameterStepCount(int32_t id);
double getParameterDefault(int32_t id);
int32_t getParameterFlags(int32_t id);
