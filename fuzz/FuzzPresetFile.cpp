// Fuzz target: the preset file loader on any bytes (current and legacy formats, both byte orders).
#include "fuzz/ProgramChecks.h"
#include "presets/PresetFileLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QelPresetProgram program = seededProgram("seed");
    loadPresetFileBytes(data, size, &program);
    // Whatever the bytes, the program stays a valid program.
    abortUnlessValidProgram(program);
    return 0;
}
