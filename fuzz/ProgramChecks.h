// What every preset reader must leave behind, whatever the bytes: a valid program.
#pragma once

#include <cstdlib>
#include <cstring>

#include "presets/QelPresetProgram.h"

// A program named name with every value at 0.5, as the readers find it before they start.
inline QelPresetProgram seededProgram(const char* name)
{
    QelPresetProgram program{};
    std::strncpy(program.name, name, sizeof program.name - 1);
    for (float& value : program.values)
        value = 0.5f;
    return program;
}

// Aborts (a fuzzer finding) unless the name is terminated and every value lies in 0..1.
inline void abortUnlessValidProgram(const QelPresetProgram& program)
{
    if (std::memchr(program.name, 0, sizeof program.name) == nullptr)
        std::abort();
    for (float value : program.values)
        if (!(value >= 0.0f && value <= 1.0f))
            std::abort();
}
