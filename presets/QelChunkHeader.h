// Byte layout of a preset chunk: the packed 41-byte header, the record heads and their constants.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// Chunks are written with every 32-bit word little-endian; fields below hold the words as they
// lie in the buffer, so this layout assumes a little-endian machine.
static_assert(std::endian::native == std::endian::little, "chunk layout assumes a little-endian host");

inline constexpr uint8_t kSinglePresetChunk = 0x22; // one program
inline constexpr uint8_t kBankChunk = 0x38;         // bank of programs
inline constexpr uint32_t kChunkVersion = 0x03000000;
inline constexpr uint32_t kLegacyChunkVersion = 0x02000000;
inline constexpr uint32_t kChunkReserved1 = 13;
inline constexpr uint32_t kLegacyMaxParameterCount = 18; // the predecessor's value slots

// First four bytes of a chunk in the native order (as written) and in the swapped order.
inline constexpr char kChunkMagic[4] = {'d', '7', 'w', 'K'};
inline constexpr char kSwappedChunkMagic[4] = {'K', 'w', '7', 'd'};
inline constexpr char kLegacyChunkMagic[4] = {'m', '5', 'z', 'R'};
inline constexpr char kSwappedLegacyChunkMagic[4] = {'R', 'z', '5', 'm'};

inline constexpr std::size_t kChunkHeaderSize = 41;
inline constexpr std::size_t kChunkRecordHeadSize = 12;
inline constexpr int32_t kNameRecord = 0;
inline constexpr int32_t kValueRecord = 1;
inline constexpr uint32_t kNameRecordDataSize = 156; // 24 name bytes, a zero word, 128 zero bytes
inline constexpr uint32_t kValueRecordDataSize = 20; // id, two zero words, float value, zero word
inline constexpr std::size_t kValueRecordIdOffset = 0;
inline constexpr std::size_t kValueRecordValueOffset = 12;
// Smallest data a record needs to be read: the name, or the value's float.
inline constexpr std::size_t kNameRecordMinDataSize = 24;
inline constexpr std::size_t kValueRecordMinDataSize = 16;

// The controller state: a prefix word and the magic, then a bank chunk.
inline constexpr std::size_t kStatePrefixSize = 8;
inline constexpr uint32_t kStatePrefixWord = 0x02000000;
inline constexpr int32_t kStateBankProgramCount = 3; // bank slots that travel in a state

#pragma pack(push, 1)
struct QelChunkHeader {
    char magic[4];
    uint8_t kind;
    uint32_t version;
    uint32_t parameterCount;
    int32_t recordCount;     // negative: nothing to read
    int32_t selectedProgram; // bank only
    uint32_t dataSize;       // record bytes after the header
    uint32_t reserved1;
    int32_t hostBypass;  // bank only: restored into the preset manager
    int32_t zoomPercent; // bank only: restored when above 0
    uint32_t reserved2;
};
#pragma pack(pop)
static_assert(sizeof(QelChunkHeader) == kChunkHeaderSize);

// Which of the four accepted magics a header carries.
enum class QelChunkMagic { kNone, kCurrent, kCurrentSwapped, kLegacy, kLegacySwapped };
QelChunkMagic identifyChunkMagic(const void* firstFourBytes);

// Byte-reverses the nine words from offset 5 on, in place; magic and kind stay. Null is ignored.
void swapChunkHeader(QelChunkHeader* header);

inline uint32_t swapWord(uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0xff00u) | ((word << 8) & 0xff0000u) | (word << 24);
}
