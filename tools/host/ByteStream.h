// In-memory host stream for component states, with an optional size limit to act as a full disk.
#pragma once

#include "pluginterfaces/base/ibstream.h"
#include "tools/host/HostObject.h"

#include <cstdint>
#include <vector>

namespace Kelvorn::Host {

class ByteStream : public Steinberg::IBStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {}

    const std::vector<std::uint8_t>& bytes() const { return data; }
    // Writes past this many bytes are cut short and fail.
    void setWriteLimit(std::size_t bytes) { writeLimit = bytes; }

    Steinberg::tresult PLUGIN_API read(void* buffer, Steinberg::int32 numBytes,
                                       Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write(void* buffer, Steinberg::int32 numBytes,
                                        Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek(Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell(Steinberg::int64* pos) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return refs.add(); }
    Steinberg::uint32 PLUGIN_API release() override { return refs.remove(); }

private:
    std::vector<std::uint8_t> data;
    std::size_t position = 0;
    std::size_t writeLimit = SIZE_MAX;
    HostObjectRefCount refs;
};

} // namespace Kelvorn::Host
