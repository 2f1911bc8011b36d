// Fuzz target: the controller state's bank chunk reader on any bytes.
#include <array>
#include <cstdlib>
#include <cstring>

#include "fuzz/ProgramChecks.h"
#include "presets/BankChunkReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static so the bank's storage is reused across inputs; it is refilled with the defaults on
    // every run so no program left by an earlier input reaches this one.
    static std::array<QelPresetProgram, kBankProgramCount> bank;
    QelPresetProgram defaults{};
    std::memcpy(defaults.name, "Default", 8);
    bank.fill(defaults);
    const QelBankChunkResult result = readBankChunkInto(data, size, bank, defaults);
    // Whatever the bytes, the reader must report a selected program inside the bank and a bypass
    // of exactly 0 or 1; anything else aborts as a finding.
    if (result.selectedProgram < 0 || result.selectedProgram >= kBankProgramCount)
        std::abort();
    if (result.hostBypass != 0 && result.hostBypass != 1)
        std::abort();
    for (const QelPresetProgram& program : bank)
        abortUnlessValidProgram(program);
    return 0;
}
