// Reader of the bank chunk that the controller state carries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "presets/QelPresetProgram.h"

// What the header of a bank chunk tells the preset manager.
struct QelBankChunkResult {
    bool read = false;           // false: not a chunk, or a negative record count; nothing changed
    int32_t hostBypass = 0;      // 0 or 1
    int32_t zoomPercent = 0;     // the header's zoom when above 0, else 0 (keep the current zoom)
    int32_t selectedProgram = 0; // a valid bank slot: the header's, or 0 when it names none
};

// Reads a bank chunk (header first, in either byte order) of chunkBytes bytes into the bank. A
// name record resets its slot to defaultProgram and, when the name is not empty, names it; value
// records of ids 0..37 are clamped into 0..1 (NaN gives 0). Records for slots outside the bank are
// skipped. The walk never leaves the chunk's bytes.
QelBankChunkResult readBankChunkInto(const uint8_t* chunk, std::size_t chunkBytes, std::span<QelPresetProgram> bank,
                                     const QelPresetProgram& defaultProgram);
