// Import of the predecessor product's preset records into a current program.
#include "presets/LegacyPresetImport.h"

#include <cstdio>

#include "parameters/LegacyConversion.h"
#include "presets/ChunkRecordWalker.h"

namespace {

constexpr int kLegacySlotCount = 18;
constexpr int kMappedSlotCount = 16; // slots 16 and 17 are the two note selectors
constexpr int kNoteNumeratorSlot = 16;
constexpr int kNoteDenominatorSlot = 17;
// Marks a slot no accepted record supplied; every accepted value is at least 0, so a negative slot
// means absent.
constexpr double kSlotNotGiven = -1.0;

} // namespace

// Accepts only the single-preset kind with the legacy version and a parameter count from 1 to
// kLegacyMaxParameterCount.
bool isLegacyPresetHeader(const QelChunkHeader& header)
{
    return header.kind == kSinglePresetChunk && header.version == kLegacyChunkVersion && header.parameterCount >= 1 &&
           header.parameterCount <= kLegacyMaxParameterCount;
}

void parseLegacyPreset(const uint8_t* records, std::size_t recordBytes, const QelChunkHeader* header, bool swapped,
                       QelPresetProgram* program)
{
    if (header == nullptr || program == nullptr)
        return;
    // Starts at 1, so id 0 keeps whatever the program held.
    for (int32_t id = 1; id < kPresetParameterCount; ++id)
        program->values[id] = static_cast<float>(getLegacyDefault(id));

    double slots[kLegacySlotCount];
    for (double& slot : slots)
        slot = kSlotNotGiven;
    // A negative record count stops after the defaults, leaving the name untouched.
    if (header->recordCount < 0)
        return;

    ChunkRecordWalker walker(records, recordBytes, header->recordCount, swapped);
    QelChunkRecordView record;
    while (walker.next(&record)) {
        if (record.type == kNameRecord) {
            copyPresetNameField(program, record.data);
        } else if (record.type == kValueRecord && record.id < static_cast<uint32_t>(kLegacySlotCount)) {
            // NaN fails this test too and is reported; a later record for the same slot replaces
            // an earlier one.
            if (record.value >= 0.0f && record.value <= 1.0f) {
                slots[record.id] = record.value;
            } else {
                std::fputs(kLegacyValueErrorText, stdout);
                std::fflush(stdout);
            }
        }
    }

    for (int32_t slot = 0; slot < kMappedSlotCount; ++slot) {
        if (slots[slot] < 0.0)
            continue;
        double value = slots[slot];
        // mapLegacyParameter may rewrite value and returns the target id; an id outside the table
        // drops the slot.
        const int32_t id = mapLegacyParameter(slot, &value);
        if (id >= 0 && id < kPresetParameterCount)
            program->values[id] = static_cast<float>(value);
    }
    // The delay note is set only when both selector slots were given.
    if (slots[kNoteNumeratorSlot] >= 0.0 && slots[kNoteDenominatorSlot] >= 0.0)
        program->values[kDelayNote] =
            static_cast<float>(mapLegacyNote(slots[kNoteNumeratorSlot], slots[kNoteDenominatorSlot]));
}
