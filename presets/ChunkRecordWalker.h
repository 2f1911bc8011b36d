// Bounded walk over the records of a preset chunk: every reader goes through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "presets/QelChunkHeader.h"

// One record as found, words already in machine order.
struct QelChunkRecordView {
    int32_t type;
    int32_t program;
    const uint8_t* data;
    std::size_t size;
    // Value records only: the parameter id (or legacy slot) and the value.
    uint32_t id = 0;
    float value = 0.0f;
};

// Outside data decides the record count and every record's size, so each step is checked against
// the bytes that really remain: a head needs 12 bytes, a size must lie within 0..remaining, a name
// record needs its 24 name bytes and a value record its float at data offset 12. The walk ends at
// the first record that fails, at the record count or at the end of the bytes, whichever is first.
// Nothing is ever allocated from a size read from the data.
class ChunkRecordWalker {
public:
    ChunkRecordWalker(const uint8_t* records, std::size_t available, int32_t recordCount, bool swapped);
    bool next(QelChunkRecordView* record);

private:
    bool stop()
    {
        recordsLeft_ = 0;
        return false;
    }

    const uint8_t* cursor_;
    std::size_t remaining_;
    int32_t recordsLeft_;
    bool swapped_;
};

// The record bytes of a chunk: what follows the header, cut to the header's dataSize.
std::size_t chunkRecordBytes(const QelChunkHeader& header, std::size_t bytesAfterHeader);
