// Import of the predecessor product's preset records into a current program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "presets/QelChunkHeader.h"
#include "presets/QelPresetProgram.h"

// Printed once per rejected value, as the predecessor's files have always been reported.
inline constexpr char kLegacyValueErrorText[] = "!!! Legacy Tavi preset loading error !!!";

// True when a header (in machine order) with a legacy magic is one of the predecessor's files.
bool isLegacyPresetHeader(const QelChunkHeader& header);

// Ids 1..37 take their legacy defaults (id 0 stays), then the 18 predecessor slots in the records
// are mapped onto ids: slots 0..15 one by one, slots 16 and 17 together as the delay note. Values
// outside 0..1 are reported on standard output and skipped. Walk bounded by recordBytes.
void parseLegacyPreset(const uint8_t* records, std::size_t recordBytes, const QelChunkHeader* header, bool swapped,
                       QelPresetProgram* program);
