// Fuzz target: the clipboard chunk reader (Paste) on any bytes.
#include <cstdlib>
#include <cstring>

#include "presets/PresetRecordParsers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QelPresetProgram program{};
    std::memcpy(program.name, "clipboard", 10);
    for (float& value : program.values) value = 0.5f;
    readClipboardChunk(data, size, &program);
    if (std::memchr(program.name, 0, sizeof program.name) == nullptr) std::abort();
    for (float value : program.values)
        if (!(value >= 0.0f && value <= 1.0f)) std::abort();
    return 0;
}
