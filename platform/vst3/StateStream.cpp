// Little-endian doubles on a host stream, independent of the machine's byte order.
#include "platform/vst3/StateStream.h"

#include <bit>
#include <cstdint>

namespace Kelvorn {

using namespace Steinberg;

bool readDoubleLE(IBStream& stream, double& value)
{
    unsigned char bytes[8] = {};
    int32 got = 0;
    // A short or failed read returns false and leaves value unchanged.
    if (stream.read(bytes, 8, &got) != kResultOk || got != 8)
        return false;
    std::uint64_t bits = 0;
    // Builds the word from the last byte down, so bytes[0] lands in the low 8 bits: 01 followed by
    // seven zero bytes gives bits 1.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    value = std::bit_cast<double>(bits);
    return true;
}

bool writeDoubleLE(IBStream& stream, double value)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    unsigned char bytes[8];
    // Takes the low byte first and then shifts, so bytes[0] is the least significant byte whatever
    // the machine's order.
    for (int i = 0; i < 8; ++i, bits >>= 8)
        bytes[i] = static_cast<unsigned char>(bits & 0xff);
    int32 written = 0;
    return stream.write(bytes, 8, &written) == kResultOk && written == 8;
}

} // namespace Kelvorn
