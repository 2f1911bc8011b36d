// Preset chunk header: magic recognition and the swap between the two byte orders.
#include "presets/QelChunkHeader.h"

#include <cstring>

// Compares the first four bytes against the current magic, its swapped form, the legacy magic and
// its swapped form, in that order. A match returns that kind, and no match or null returns kNone.
// The caller must pass at least four readable bytes.
QelChunkMagic identifyChunkMagic(const void* firstFourBytes)
{
    if (firstFourBytes == nullptr)
        return QelChunkMagic::kNone;
    if (std::memcmp(firstFourBytes, kChunkMagic, 4) == 0)
        return QelChunkMagic::kCurrent;
    if (std::memcmp(firstFourBytes, kSwappedChunkMagic, 4) == 0)
        return QelChunkMagic::kCurrentSwapped;
    if (std::memcmp(firstFourBytes, kLegacyChunkMagic, 4) == 0)
        return QelChunkMagic::kLegacy;
    if (std::memcmp(firstFourBytes, kSwappedLegacyChunkMagic, 4) == 0)
        return QelChunkMagic::kLegacySwapped;
    return QelChunkMagic::kNone;
}

void swapChunkHeader(QelChunkHeader* header)
{
    if (header == nullptr)
        return;
    auto* bytes = reinterpret_cast<uint8_t*>(header);
    // The offsets run 5, 9, …, 37, and 37 + 4 = 41 ends the loop, so nine words are reversed.
    // Bytes 0..4 (magic and kind) stay as they are. Each word goes through memcpy because in the
    // packed layout these words start at unaligned offsets.
    for (std::size_t offset = 5; offset + 4 <= kChunkHeaderSize; offset += 4) {
        uint32_t word;
        std::memcpy(&word, bytes + offset, 4);
        word = swapWord(word);
        std::memcpy(bytes + offset, &word, 4);
    }
}
