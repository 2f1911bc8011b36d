// Readers of a single-program chunk's records: the preset file policy and the clipboard policy.
#include "presets/PresetRecordParsers.h"

#include <cmath>
#include <cstring>

#include "parameters/ParameterTable.h"
#include "presets/ChunkRecordWalker.h"

namespace {

// kUseDefault is the preset file policy and kNanIsZero the clipboard policy.
enum class BadValuePolicy { kUseDefault, kNanIsZero };

// Both comparisons fail for NaN, so NaN counts as out of range.
bool inUnitRange(double value)
{
    return value >= 0.0 && value <= 1.0; // false for NaN
}

void parseProgramRecords(const uint8_t* records, std::size_t recordBytes, const QelChunkHeader* header, bool swapped,
                         QelPresetProgram* program, BadValuePolicy policy)
{
    if (records == nullptr || header == nullptr || program == nullptr)
        return;
    // Snapshot taken before any record is applied; restoring it means a refused chunk leaves no
    // partial change behind.
    const QelPresetProgram onEntry = *program;
    ChunkRecordWalker walker(records, recordBytes, header->recordCount, swapped);
    QelChunkRecordView record;
    while (walker.next(&record)) {
        if (record.type == kNameRecord) {
            copyPresetNameField(program, record.data);
        } else if (record.type == kValueRecord) {
            double value = record.value;
            // E.g. a file value of 1.5 or NaN becomes the id's default, while on the clipboard NaN
            // becomes 0 and 1.5 passes unchanged to the check below.
            if (policy == BadValuePolicy::kUseDefault && !inUnitRange(value))
                value = getParameterDefault(static_cast<int32_t>(record.id));
            else if (policy == BadValuePolicy::kNanIsZero && std::isnan(value))
                value = 0.0;
            // Ids past the table are skipped after the substitution, without ending the walk.
            if (record.id >= static_cast<uint32_t>(kPresetParameterCount))
                continue;
            // Reached by a clipboard value such as 1.5 or -0.2; returning here stops the walk with
            // the program restored.
            if (!inUnitRange(value)) {
                *program = onEntry;
                return;
            }
            program->values[record.id] = static_cast<float>(value);
        }
    }
}

} // namespace

void parsePresetFileRecords(const uint8_t* records, std::size_t recordBytes, const QelChunkHeader* header, bool swapped,
                            QelPresetProgram* program)
{
    parseProgramRecords(records, recordBytes, header, swapped, program, BadValuePolicy::kUseDefault);
}

void parseClipboardRecords(int /*ignored*/, const uint8_t* records, std::size_t recordBytes,
                           const QelChunkHeader* header, bool swapped, QelPresetProgram* program)
{
    parseProgramRecords(records, recordBytes, header, swapped, program, BadValuePolicy::kNanIsZero);
}

bool readClipboardChunk(const uint8_t* bytes, std::size_t size, QelPresetProgram* program)
{
    // Five bytes cover the magic and the kind byte read below before any header is copied.
    if (bytes == nullptr || size < 5)
        return false;
    const QelChunkMagic magic = identifyChunkMagic(bytes);
    if (magic != QelChunkMagic::kCurrent && magic != QelChunkMagic::kCurrentSwapped)
        return false;
    // bytes[4] is the byte right after the four-byte magic, checked as the kind; a null program
    // still answers true.
    if (bytes[4] != kSinglePresetChunk || program == nullptr)
        return true;

    QelChunkHeader header{};
    // A chunk shorter than the header fills only its own bytes, and the rest of the header stays
    // zero.
    std::memcpy(&header, bytes, size < kChunkHeaderSize ? size : kChunkHeaderSize);
    const bool swapped = magic == QelChunkMagic::kCurrentSwapped;
    if (swapped)
        swapChunkHeader(&header);
    if (size <= kChunkHeaderSize)
        return true; // a header without records changes nothing
    // The walk is bounded by chunkRecordBytes, computed from the header and the bytes that follow
    // it.
    parseClipboardRecords(0, bytes + kChunkHeaderSize, chunkRecordBytes(header, size - kChunkHeaderSize), &header,
                          swapped, program);
    return true;
}
