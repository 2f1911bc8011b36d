// Bounded walk over the records of a preset chunk.
#include "presets/ChunkRecordWalker.h"

#include <cstring>

namespace {

uint32_t readWord(const uint8_t* at, bool swapped)
{
    uint32_t word;
    // memcpy reads the word at any alignment.
    std::memcpy(&word, at, 4);
    return swapped ? swapWord(word) : word;
}

} // namespace

ChunkRecordWalker::ChunkRecordWalker(const uint8_t* records, std::size_t available, int32_t recordCount, bool swapped)
    : cursor_(records), remaining_(records != nullptr ? available : 0), recordsLeft_(recordCount > 0 ? recordCount : 0),
      swapped_(swapped)
{}

bool ChunkRecordWalker::next(QelChunkRecordView* record)
{
    if (record == nullptr || recordsLeft_ <= 0 || remaining_ < kChunkRecordHeadSize)
        return false;
    // Words are read in the chunk's byte order; type and program are taken as signed, so a word
    // above 0x7FFFFFFF gives a negative program, which the reader skips.
    const auto type = static_cast<int32_t>(readWord(cursor_, swapped_));
    const auto size = static_cast<int32_t>(readWord(cursor_ + 4, swapped_));
    const auto program = static_cast<int32_t>(readWord(cursor_ + 8, swapped_));
    const std::size_t dataAvailable = remaining_ - kChunkRecordHeadSize;
    // A negative size would walk backwards, a large one past the end.
    if (size < 0 || static_cast<std::size_t>(size) > dataAvailable)
        return stop();
    const auto dataSize = static_cast<std::size_t>(size);
    // Other record types pass with any in-range size; readBankChunkInto ignores them.
    if (type == kNameRecord && dataSize < kNameRecordMinDataSize)
        return stop();
    if (type == kValueRecord && dataSize < kValueRecordMinDataSize)
        return stop();

    const uint8_t* data = cursor_ + kChunkRecordHeadSize;
    *record = QelChunkRecordView{type, program, data, dataSize};
    if (type == kValueRecord) {
        record->id = readWord(data + kValueRecordIdOffset, swapped_);
        const uint32_t bits = readWord(data + kValueRecordValueOffset, swapped_);
        std::memcpy(&record->value, &bits, 4);
    }
    cursor_ = data + dataSize;
    // With 100 bytes left and size 24, 88 remain after the head and 64 after the data.
    remaining_ = dataAvailable - dataSize;
    --recordsLeft_;
    return true;
}

std::size_t chunkRecordBytes(const QelChunkHeader& header, std::size_t bytesAfterHeader)
{
    // A dataSize of 500 with 300 bytes present gives 300; a smaller dataSize leaves trailing bytes
    // unread.
    return header.dataSize < bytesAfterHeader ? header.dataSize : bytesAfterHeader;
}
