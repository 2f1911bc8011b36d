// Writers of the preset chunk: a single program, the state's bank of three, and the whole state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "presets/QelChunkHeader.h"
#include "presets/QelPresetProgram.h"

// The preset manager's values that every chunk header carries.
struct QelChunkHostState {
    int32_t hostBypass = 0; // 0 or 1
    int32_t zoomPercent = 100;
};

// Value records are written for ids 0..37 whose flags hold kParamGlobal or kParamInPreset.
int32_t countChunkValueIds();

// A single chunk of one program (1425 bytes with the current flag table).
std::vector<uint8_t> makePresetChunk(const QelPresetProgram& program, const QelChunkHostState& host);
// A bank chunk of the first three programs (4193 bytes); empty when fewer than three are given.
std::vector<uint8_t> makeBankChunk(std::span<const QelPresetProgram> bank, const QelChunkHostState& host);
// The controller state's chunk: the prefix word and magic, then the bank chunk, written into a
// buffer the caller owns, which is zero-filled first. Returns the bytes written, 0 when the
// buffer is missing or too small or the bank has fewer than three programs.
int32_t writeStateChunkInto(uint8_t* buffer, std::size_t capacity, std::span<const QelPresetProgram> bank,
                            const QelChunkHostState& host);
