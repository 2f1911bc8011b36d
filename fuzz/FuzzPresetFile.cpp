// Fuzz target: the preset file loader on any bytes (current and legacy formats, both byte orders).
#include <cstdlib>
#include <cstring>

#include "presets/PresetFileLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QelPresetProgram program{};
    std::memcpy(program.name, "seed", 5);
    for (float& value : program.values) value = 0.5f;
    loadPresetFileBytes(data, size, &program);
    // Whatever the bytes, the program stays a valid program.
    if (std::memchr(program.name, 0, sizeof program.name) == nullptr) std::abort();
    for (float value : program.values)
        if (!(value >= 0.0f && value <= 1.0f)) std::abort();
    return 0;
}
