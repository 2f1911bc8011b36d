// A host stream over fixed bytes whose position, size and seeks are whatever a test makes it report.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "pluginterfaces/base/ibstream.h"

namespace vt_test {

using namespace Steinberg;

// Each of read, seek and tell can be made to report values that differ from the real byte
// position.
class ScriptedStream : public Steinberg::IBStream {
public:
    // position may start anywhere, including past the end of bytes.
    explicit ScriptedStream(std::vector<uint8_t> bytes, int64 position = 0)
        : bytes(std::move(bytes)), position(position)
    {}
    tresult PLUGIN_API read(void* buffer, int32 numBytes, int32* numBytesRead) override
    {
        // Counts every call, including those that copy nothing.
        ++reads;
        const int64 available = static_cast<int64>(bytes.size()) - position;
        // Clamped to 0..remaining: with 10 bytes and position 8, asking for 4 copies 2; past the
        // end it copies 0 and still reports kResultOk.
        const int32 count = static_cast<int32>(std::max<int64>(0, std::min<int64>(numBytes, available)));
        if (count > 0)
            std::memcpy(buffer, bytes.data() + position, static_cast<std::size_t>(count));
        position += count;
        if (numBytesRead)
            *numBytesRead = count;
        return kResultOk;
    }
    tresult PLUGIN_API write(void*, int32, int32*) override { return kResultFalse; }
    tresult PLUGIN_API seek(int64 pos, int32 mode, int64* result) override
    {
        // With endReport set, an end seek reports that value and leaves position untouched.
        if (mode == kIBSeekEnd) {
            if (endReport) {
                if (result)
                    *result = *endReport;
                return kResultOk;
            }
            position = static_cast<int64>(bytes.size()) + pos;
        } else {
            // A set seek lands seekSetSkew away from the asked position; a current seek moves
            // relative to position, with no range check.
            position = mode == kIBSeekCur ? position + pos : pos + seekSetSkew;
        }
        if (result)
            *result = position;
        return kResultOk;
    }
    tresult PLUGIN_API tell(int64* pos) override
    {
        *pos = tellReport ? *tellReport : position;
        return kResultOk;
    }
    tresult PLUGIN_API queryInterface(const TUID, void** obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // Counts stay at 1 and release never deletes, so the stream lives as long as its owner's
    // scope.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    std::vector<uint8_t> bytes;
    int64 position;
    // When set, tell and end seeks report these values instead of the real ones.
    std::optional<int64> tellReport;
    std::optional<int64> endReport;
    int64 seekSetSkew = 0; // a set-seek that lands this far off
    int reads = 0;
};

} // namespace vt_test
