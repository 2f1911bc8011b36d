// Bounds and magic checks of a controller state: prefix, chunk header and record walk.
#include "plugin/QelControllerStateCheck.h"

#include <cstring>

#include "presets/QelChunkHeader.h"

namespace {

// Offsets inside the whole state (prefix included).
constexpr std::int64_t kParameterCountOffset = kStatePrefixSize + 9;
constexpr std::int64_t kRecordCountOffset = kStatePrefixSize + 13;

const std::uint8_t kNativePrefix[8] = {0x00, 0x00, 0x00, 0x02, 'd', '7', 'w', 'K'};
const std::uint8_t kSwappedPrefix[8] = {0x02, 0x00, 0x00, 0x00, 'K', 'w', '7', 'd'};

// A 32-bit word in the state's own byte order.
std::int32_t readWord(const std::uint8_t* p, bool swapped)
{
    std::uint32_t word = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    if (swapped)
        word = swapWord(word);
    return static_cast<std::int32_t>(word);
}

bool recordsInside(const std::uint8_t* data, std::int64_t size, bool swapped)
{
    const std::int32_t recordCount = readWord(data + kRecordCountOffset, swapped);
    std::int64_t position = kStatePrefixSize + kChunkHeaderSize;
    // A negative count means nothing to read. Each record takes at least its 12-byte head, so the
    // loop ends within size / 12 steps whatever the count says.
    for (std::int32_t i = 0; i < recordCount; ++i) {
        if (position + static_cast<std::int64_t>(kChunkRecordHeadSize) > size)
            return false;
        const std::int32_t type = readWord(data + position, swapped);
        const std::int32_t dataSize = readWord(data + position + 4, swapped);
        if (dataSize < 0 || position + static_cast<std::int64_t>(kChunkRecordHeadSize) + dataSize > size)
            return false;
        if ((type == kNameRecord && dataSize < static_cast<std::int32_t>(kNameRecordMinDataSize)) ||
            (type == kValueRecord && dataSize < static_cast<std::int32_t>(kValueRecordMinDataSize)))
            return false;
        position += static_cast<std::int64_t>(kChunkRecordHeadSize) + dataSize;
    }
    return true;
}

} // namespace

QelControllerStateCheck checkControllerState(const std::uint8_t* data, std::int32_t size)
{
    QelControllerStateCheck check;
    if (data == nullptr || size < static_cast<std::int64_t>(kStatePrefixSize + kChunkHeaderSize))
        return check;
    // Bytes 4..7 tell the order; the first word is looked at only to tell a predecessor's state.
    const bool native = std::memcmp(data + 4, kNativePrefix + 4, 4) == 0;
    const bool swapped = std::memcmp(data + 4, kSwappedPrefix + 4, 4) == 0;
    if ((!native && !swapped) || !recordsInside(data, size, swapped))
        return check;
    check.bankReadable = true;
    const std::uint8_t* prefix = swapped ? kSwappedPrefix : kNativePrefix;
    const std::int32_t parameterCount = readWord(data + kParameterCountOffset, swapped);
    check.predecessor = std::memcmp(data, prefix, 4) == 0 && parameterCount >= 1 &&
                        parameterCount <= static_cast<std::int32_t>(kLegacyMaxParameterCount);
    return check;
}
