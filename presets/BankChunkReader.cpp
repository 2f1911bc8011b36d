// Reader of the bank chunk that the controller state carries.
#include "presets/BankChunkReader.h"

#include <cstring>

#include "presets/ChunkRecordWalker.h"

namespace {

float clampBankValue(float value)
{
    // The negated compare catches negatives and NaN alike: -0.2 gives 0, and 1.5 gives 1 below.
    if (!(value >= 0.0f))
        return 0.0f; // NaN too
    return value > 1.0f ? 1.0f : value;
}

} // namespace

QelBankChunkResult readBankChunkInto(const uint8_t* chunk, std::size_t chunkBytes, std::span<QelPresetProgram> bank,
                                     const QelPresetProgram& defaultProgram)
{
    QelBankChunkResult result;
    if (chunk == nullptr || chunkBytes < kChunkHeaderSize)
        return result;
    // A state written in the other byte order is read in that order, not taken word for word.
    const QelChunkMagic magic = identifyChunkMagic(chunk);
    if (magic != QelChunkMagic::kCurrent && magic != QelChunkMagic::kCurrentSwapped)
        return result;
    const bool swapped = magic == QelChunkMagic::kCurrentSwapped;
    QelChunkHeader header;
    // Copied out rather than cast, so the header needs no alignment within the chunk.
    std::memcpy(&header, chunk, kChunkHeaderSize);
    if (swapped)
        swapChunkHeader(&header);
    if (header.recordCount < 0)
        return result;

    result.read = true;
    result.hostBypass = header.hostBypass != 0 ? 1 : 0;
    result.zoomPercent = header.zoomPercent > 0 ? header.zoomPercent : 0;
    // Slots are the smaller of the bank's size and kBankProgramCount; with 128 slots, a header
    // selecting 200 gives 0.
    const auto slots = static_cast<int32_t>(bank.size() < kBankProgramCount ? bank.size() : kBankProgramCount);
    result.selectedProgram = header.selectedProgram >= 0 && header.selectedProgram < slots ? header.selectedProgram : 0;

    ChunkRecordWalker walker(chunk + kChunkHeaderSize, chunkRecordBytes(header, chunkBytes - kChunkHeaderSize),
                             header.recordCount, swapped);
    QelChunkRecordView record;
    while (walker.next(&record)) {
        // Records for slots outside the bank are skipped, but the walk goes on.
        if (record.program < 0 || record.program >= slots)
            continue;
        QelPresetProgram& slot = bank[static_cast<std::size_t>(record.program)];
        if (record.type == kNameRecord) {
            // The reset also drops value records already read for this slot, so value records
            // count only when they follow their slot's name record.
            slot = defaultProgram;
            // An empty name keeps the default program's name.
            if (record.data[0] != 0)
                copyPresetNameField(&slot, record.data);
        } else if (record.type == kValueRecord && record.id < static_cast<uint32_t>(kPresetParameterCount)) {
            slot.values[record.id] = clampBankValue(record.value);
        }
    }
    return result;
}
