// Fuzz target: the clipboard chunk reader (Paste) on any bytes.
#include "fuzz/ProgramChecks.h"
#include "presets/PresetRecordParsers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QelPresetProgram program = seededProgram("clipboard");
    readClipboardChunk(data, size, &program);
    abortUnlessValidProgram(program);
    return 0;
}
