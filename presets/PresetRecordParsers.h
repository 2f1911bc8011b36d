// Readers of a single-program chunk's records: the preset file policy and the clipboard policy.
#pragma once

#include <cstddef>
#include <cstdint>

#include "presets/QelChunkHeader.h"
#include "presets/QelPresetProgram.h"

// Both readers take the header already in machine order; swapped tells the records' order, and
// recordBytes bounds the walk. Value records for ids 38 and up are skipped; the program word is
// ignored. Should a value stay outside 0..1, the whole chunk is given up: the program returns to
// what it was on entry, name included.

// Preset files: a NaN or out-of-range value becomes the parameter's default.
void parsePresetFileRecords(const uint8_t* records, std::size_t recordBytes, const QelChunkHeader* header, bool swapped,
                            QelPresetProgram* program);

// Clipboard: NaN becomes 0, any other out-of-range value gives up the chunk.
void parseClipboardRecords(int ignored, const uint8_t* records, std::size_t recordBytes, const QelChunkHeader* header,
                           bool swapped, QelPresetProgram* program);

// Reads a whole clipboard value (header and records, either byte order) into program. False
// when the value is shorter than 5 bytes or does not start with the chunk magic: the paste then
// ends. A chunk of another kind is accepted but leaves the program as it was.
bool readClipboardChunk(const uint8_t* bytes, std::size_t size, QelPresetProgram* program);
