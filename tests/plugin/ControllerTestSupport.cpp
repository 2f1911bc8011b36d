// Test support for the controller side.
#include "ControllerTestSupport.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/os/SettingsStore.h"

namespace vt_test {

namespace fs = std::filesystem;

namespace {

// The header's record byte count, kept up to date as records are appended.
constexpr std::size_t kDataSizeOffset = 8 + 21;
// stateHeader writes 13 prefix bytes and then nine 4-byte words, 49 bytes in all, so records begin
// at 49. The data size is the sixth word, at 13 + 4×4 = 29.
constexpr std::size_t kRecordsOffset = 8 + 41;

} // namespace

// Least significant byte first: 0x01020304 becomes 04 03 02 01. offset + 3 must already lie inside
// bytes.
void putLe32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t word)
{
    for (int b = 0; b < 4; ++b)
        bytes[offset + b] = static_cast<uint8_t>(word >> (8 * b));
}

void appendLe32(std::vector<uint8_t>& bytes, uint32_t word)
{
    bytes.resize(bytes.size() + 4);
    putLe32(bytes, bytes.size() - 4, word);
}

void putLe64Double(std::vector<uint8_t>& bytes, std::size_t offset, double value)
{
    // bit_cast keeps the exact IEEE bits, so NaN payloads and infinities are stored unchanged.
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int b = 0; b < 8; ++b)
        bytes[offset + b] = static_cast<uint8_t>(bits >> (8 * b));
}

void appendLe64Double(std::vector<uint8_t>& bytes, double value)
{
    bytes.resize(bytes.size() + 8);
    putLe64Double(bytes, bytes.size() - 8, value);
}

// The data size starts at 0 and is updated by each append below. recordCount is cast to unsigned,
// so a negative count such as -1 is written as 0xFFFFFFFF.
std::vector<uint8_t> stateHeader(uint32_t parameterCount, int32_t recordCount, int32_t hostBypass, int32_t zoomPercent)
{
    std::vector<uint8_t> bytes = {0x00, 0x00, 0x00, 0x02, 'd', '7', 'w', 'K', 'd', '7', 'w', 'K', 0x38};
    appendLe32(bytes, 0x03000000);
    appendLe32(bytes, parameterCount);
    appendLe32(bytes, static_cast<uint32_t>(recordCount));
    appendLe32(bytes, 0); // selected program
    appendLe32(bytes, 0); // data size: grows with each record appended
    appendLe32(bytes, 13);
    appendLe32(bytes, static_cast<uint32_t>(hostBypass));
    appendLe32(bytes, static_cast<uint32_t>(zoomPercent));
    appendLe32(bytes, 0);
    return bytes;
}

// Each call adds 12 header bytes plus 156 zeroed bytes, 168 in all. strncpy copies at most 23
// characters, and the zero fill leaves a terminator at byte 23 even for a longer name. With a
// header and one name record the size is 217, so the data size becomes 217 − 49 = 168.
void appendNameRecord(std::vector<uint8_t>& bytes, uint32_t program, const char* name)
{
    appendLe32(bytes, 0);
    appendLe32(bytes, 156);
    appendLe32(bytes, program);
    const std::size_t at = bytes.size();
    bytes.resize(at + 156, 0);
    std::strncpy(reinterpret_cast<char*>(bytes.data() + at), name, 23);
    putLe32(bytes, kDataSizeOffset, static_cast<uint32_t>(bytes.size() - kRecordsOffset));
}

void appendValueRecord(std::vector<uint8_t>& bytes, uint32_t program, uint32_t parameter, float value)
{
    // Eight words, 32 bytes. The declared length 20 counts the five words after kind, length and
    // program. The float is stored by its bits.
    appendLe32(bytes, 1);
    appendLe32(bytes, 20);
    appendLe32(bytes, program);
    appendLe32(bytes, parameter);
    appendLe32(bytes, 0);
    appendLe32(bytes, 0);
    appendLe32(bytes, std::bit_cast<uint32_t>(value));
    appendLe32(bytes, 0);
    putLe32(bytes, kDataSizeOffset, static_cast<uint32_t>(bytes.size() - kRecordsOffset));
}

std::vector<uint8_t> trailerBytes(const std::vector<double>& entries1to10)
{
    // A marker double and then 63 entries, 512 bytes in all; only the first 63 given entries are
    // used, and the missing ones are 0.
    std::vector<uint8_t> bytes;
    appendLe64Double(bytes, 14197713.0203174);
    for (std::size_t i = 0; i < 63; ++i)
        appendLe64Double(bytes, i < entries1to10.size() ? entries1to10[i] : 0.0);
    return bytes;
}

Steinberg::tresult PLUGIN_API RecordingHandler::beginEdit(Steinberg::Vst::ParamID id)
{
    // Begin and end carry no value, so 0.0 fills the field.
    calls.push_back({'b', id, 0.0});
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API RecordingHandler::performEdit(Steinberg::Vst::ParamID id,
                                                            Steinberg::Vst::ParamValue value)
{
    calls.push_back({'p', id, value});
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API RecordingHandler::endEdit(Steinberg::Vst::ParamID id)
{
    calls.push_back({'e', id, 0.0});
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API RecordingHandler::queryInterface(const Steinberg::TUID iid, void** obj)
{
    // Hands out itself without counting a reference, which matches the no-op addRef; any other
    // interface clears *obj.
    if (Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::Vst::IComponentHandler::iid) ||
        Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::FUnknown::iid)) {
        *obj = this;
        return Steinberg::kResultOk;
    }
    *obj = nullptr;
    return Steinberg::kNoInterface;
}

std::vector<RecordingHandler::Call> RecordingHandler::callsFor(Steinberg::Vst::ParamID id) const
{
    std::vector<Call> result;
    // Keeps the calls in the order they arrived, so sequences such as b-p-e can be compared
    // directly.
    for (const Call& call : calls)
        if (call.id == id)
            result.push_back(call);
    return result;
}

std::vector<int32_t> EditorStub::ids() const
{
    std::vector<int32_t> result;
    // Keeps arrival order and drops the values.
    for (const auto& change : changes)
        result.push_back(change.first);
    return result;
}

} // namespace vt_test
