// Hand-made preset chunks for tests: any header, any records, either byte order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "presets/QelChunkHeader.h"

namespace chunktest {

// Builds a chunk word by word; records may lie about their sizes on purpose.
class ChunkBuilder {
public:
    explicit ChunkBuilder(const char (&magic)[4] = kChunkMagic, uint8_t kind = kSinglePresetChunk)
    {
        header_.magic[0] = magic[0];
        header_.magic[1] = magic[1];
        header_.magic[2] = magic[2];
        header_.magic[3] = magic[3];
        header_.kind = kind;
        header_.version = kChunkVersion;
        header_.parameterCount = 38;
        header_.reserved1 = kChunkReserved1;
        header_.zoomPercent = 100;
    }

    QelChunkHeader& header() { return header_; }

    ChunkBuilder& name(const std::string& text, uint32_t program = 0, uint32_t size = kNameRecordDataSize)
    {
        std::vector<uint8_t> data(size > 0 ? size : 0, 0);
        std::memcpy(data.data(), text.data(), std::min<std::size_t>(text.size(), data.size()));
        return record(kNameRecord, size, program, data);
    }

    ChunkBuilder& value(uint32_t id, float v, uint32_t program = 0)
    {
        std::vector<uint8_t> data(kValueRecordDataSize, 0);
        std::memcpy(data.data(), &id, 4);
        std::memcpy(data.data() + 12, &v, 4);
        return record(kValueRecord, kValueRecordDataSize, program, data);
    }

    // A record head with any size word, followed by the given data bytes (which may not match).
    ChunkBuilder& record(int32_t type, uint32_t sizeWord, uint32_t program, const std::vector<uint8_t>& data)
    {
        put(static_cast<uint32_t>(type));
        put(sizeWord);
        put(program);
        records_.insert(records_.end(), data.begin(), data.end());
        ++count_;
        return *this;
    }

    // Header counts follow the records unless set explicitly afterwards.
    std::vector<uint8_t> bytes(bool fixCounts = true)
    {
        if (fixCounts) {
            header_.recordCount = count_;
            header_.dataSize = static_cast<uint32_t>(records_.size());
        }
        std::vector<uint8_t> out(sizeof header_);
        std::memcpy(out.data(), &header_, sizeof header_);
        out.insert(out.end(), records_.begin(), records_.end());
        return out;
    }

private:
    void put(uint32_t word)
    {
        const auto* b = reinterpret_cast<const uint8_t*>(&word);
        records_.insert(records_.end(), b, b + 4);
    }

    QelChunkHeader header_{};
    std::vector<uint8_t> records_;
    int32_t count_ = 0;
};

// The same chunk as a big-endian machine writes it: every 32-bit word after the magic and kind
// byte-reversed (the header's nine words, the record heads, the words of value records), while
// name bytes stay as they are. Records must be well formed.
inline std::vector<uint8_t> swappedTwin(const std::vector<uint8_t>& chunk, std::size_t start = 0)
{
    std::vector<uint8_t> out = chunk;
    auto reverseWord = [&](std::size_t at) {
        std::swap(out[at], out[at + 3]);
        std::swap(out[at + 1], out[at + 2]);
    };
    auto wordAt = [&](std::size_t at) {
        uint32_t word;
        std::memcpy(&word, chunk.data() + at, 4);
        return word;
    };
    const bool legacy = std::memcmp(chunk.data() + start, kLegacyChunkMagic, 4) == 0;
    std::memcpy(out.data() + start, legacy ? kSwappedLegacyChunkMagic : kSwappedChunkMagic, 4);
    for (std::size_t at = start + 5; at < start + kChunkHeaderSize; at += 4)
        reverseWord(at);
    for (std::size_t at = start + kChunkHeaderSize; at + kChunkRecordHeadSize <= out.size();) {
        const uint32_t type = wordAt(at), size = wordAt(at + 4);
        for (int word = 0; word < 3; ++word)
            reverseWord(at + 4 * word);
        at += kChunkRecordHeadSize;
        if (type != static_cast<uint32_t>(kNameRecord))
            for (std::size_t word = 0; word + 4 <= size; word += 4)
                reverseWord(at + word);
        at += size;
    }
    return out;
}

} // namespace chunktest
