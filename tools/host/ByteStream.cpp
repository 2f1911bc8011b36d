// In-memory host stream: reads and writes at a position, as a file stream would.
#include "tools/host/ByteStream.h"

#include <algorithm>
#include <cstring>

namespace Kelvorn::Host {

using namespace Steinberg;

// Reads as much as lies between position and end, advancing position by the count read; a short
// read returns kResultFalse. With 10 bytes, position 8 and 4 requested, it reads 2, moves to 10
// and returns kResultFalse. A position past the end reads nothing.
tresult PLUGIN_API ByteStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
    // The count is zeroed before the argument check, so callers also see 0 on kInvalidArgument.
    if (numBytesRead)
        *numBytesRead = 0;
    if (!buffer || numBytes < 0)
        return kInvalidArgument;
    const std::size_t available = position < data.size() ? data.size() - position : 0;
    const std::size_t n = std::min<std::size_t>(available, static_cast<std::size_t>(numBytes));
    if (n > 0)
        std::memcpy(buffer, data.data() + position, n);
    position += n;
    if (numBytesRead)
        *numBytesRead = static_cast<int32>(n);
    return n == static_cast<std::size_t>(numBytes) ? kResultOk : kResultFalse;
}

tresult PLUGIN_API ByteStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (numBytesWritten)
        *numBytesWritten = 0;
    if (!buffer || numBytes < 0)
        return kInvalidArgument;
    // Writes stop at writeLimit: at position 8 with writeLimit 10, a 4-byte write stores 2 and
    // returns kResultFalse. A write past the end grows the data, and resize fills any gap left by
    // an earlier seek with zeros.
    const std::size_t room = position < writeLimit ? writeLimit - position : 0;
    const std::size_t n = std::min<std::size_t>(room, static_cast<std::size_t>(numBytes));
    if (position + n > data.size())
        data.resize(position + n);
    if (n > 0)
        std::memcpy(data.data() + position, buffer, n);
    position += n;
    if (numBytesWritten)
        *numBytesWritten = static_cast<int32>(n);
    return n == static_cast<std::size_t>(numBytes) ? kResultOk : kResultFalse;
}

tresult PLUGIN_API ByteStream::seek(int64 pos, int32 mode, int64* result)
{
    int64 base = 0;
    if (mode == kIBSeekCur)
        base = static_cast<int64>(position);
    else if (mode == kIBSeekEnd)
        base = static_cast<int64>(data.size());
    else if (mode != kIBSeekSet)
        return kInvalidArgument;
    const int64 target = base + pos;
    // Only a negative target is rejected; a target past the end is accepted, and later reads there
    // return nothing.
    if (target < 0)
        return kInvalidArgument;
    position = static_cast<std::size_t>(target);
    if (result)
        *result = target;
    return kResultOk;
}

tresult PLUGIN_API ByteStream::tell(int64* pos)
{
    if (!pos)
        return kInvalidArgument;
    *pos = static_cast<int64>(position);
    return kResultOk;
}

tresult PLUGIN_API ByteStream::queryInterface(const TUID iid, void** obj)
{
    // QUERY_INTERFACE returns at a match, so both the FUnknown and IBStream ids give this object
    // as IBStream; any other id clears obj.
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IBStream)
    QUERY_INTERFACE(iid, obj, IBStream::iid, IBStream)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Kelvorn::Host
