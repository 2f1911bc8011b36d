// Writers of the preset chunk: a single program, the state's bank of three, and the whole state.
#include "presets/ChunkWriter.h"

#include <cstring>

#include "parameters/ParameterTable.h"

namespace {

// Whole record sizes, used only to size the chunk; each must match what writeProgramRecords emits,
// a head of three words then the data, or the records would overrun or leave gaps in the buffer
// makeChunk allocates.
constexpr uint32_t kNameRecordSize = kChunkRecordHeadSize + kNameRecordDataSize;   // 168
constexpr uint32_t kValueRecordSize = kChunkRecordHeadSize + kValueRecordDataSize; // 32

bool isChunkValueId(int32_t id)
{
    // A parameter gets a value record when either flag is set; countChunkValueIds and
    // writeProgramRecords both use this one test, which keeps the buffer size and the records
    // actually written in step.
    return (getParameterFlags(id) & (kParamGlobal | kParamInPreset)) != 0;
}

// Writes the word in machine byte order and moves the caller's cursor past it, so successive calls
// lay fields end to end.
void putWord(uint8_t*& at, uint32_t word)
{
    std::memcpy(at, &word, 4);
    at += 4;
}

void putFloat(uint8_t*& at, float value)
{
    std::memcpy(at, &value, 4);
    at += 4;
}

// Fills the fixed header and copies it to the front of out; the selected program is written as 0,
// while kind, record count and data size come from makeChunk.
void writeHeader(uint8_t* out, uint8_t kind, int32_t records, uint32_t dataSize, const QelChunkHostState& host)
{
    QelChunkHeader header{};
    std::memcpy(header.magic, kChunkMagic, 4);
    header.kind = kind;
    header.version = kChunkVersion;
    header.parameterCount = kPresetParameterCount;
    header.recordCount = records;
    header.selectedProgram = 0;
    header.dataSize = dataSize;
    header.reserved1 = kChunkReserved1;
    header.hostBypass = host.hostBypass;
    header.zoomPercent = host.zoomPercent;
    header.reserved2 = 0;
    std::memcpy(out, &header, kChunkHeaderSize);
}

// Writes one program's name record and value records; returns the position after them.
uint8_t* writeProgramRecords(uint8_t* at, const QelPresetProgram& program, uint32_t slot)
{
    putWord(at, kNameRecord);
    putWord(at, kNameRecordDataSize);
    putWord(at, slot);
    // The name field is written terminated and zero-filled whatever the program holds.
    QelPresetProgram clean;
    // A local copy with its last byte forced to zero gives setPresetProgramName a terminated
    // string even when program.name uses every byte.
    char name[kPresetNameSize];
    std::memcpy(name, program.name, kPresetNameSize);
    name[kPresetNameSize - 1] = '\0';
    setPresetProgramName(&clean, name);
    std::memcpy(at, clean.name, kPresetNameSize);
    // This skip relies on the buffer from makeChunk starting zeroed, since nothing here writes
    // those bytes.
    at += kNameRecordDataSize; // the rest of the name record stays zero

    // Ids are visited in ascending order, so a program's value records follow its name record
    // sorted by id; each carries the id, two zero words, the float and a trailing zero word.
    for (int32_t id = 0; id < kPresetParameterCount; ++id) {
        if (!isChunkValueId(id))
            continue;
        putWord(at, kValueRecord);
        putWord(at, kValueRecordDataSize);
        putWord(at, slot);
        putWord(at, static_cast<uint32_t>(id));
        putWord(at, 0);
        putWord(at, 0);
        // The value goes out as stored, with no range check.
        putFloat(at, program.values[id]);
        putWord(at, 0);
    }
    return at;
}

std::vector<uint8_t> makeChunk(std::span<const QelPresetProgram> programs, uint8_t kind, const QelChunkHostState& host)
{
    // Worked sizes: with 38 value ids one program is 1 + 38 = 39 records and 168 + 32 × 38 = 1384
    // data bytes; three programs give 117 records and 4152 bytes.
    const int32_t valueIds = countChunkValueIds();
    const auto count = static_cast<int32_t>(programs.size());
    const int32_t records = count * (1 + valueIds);
    const uint32_t dataSize = static_cast<uint32_t>(count) * (kNameRecordSize + kValueRecordSize * valueIds);
    // Zero-initialised, so every byte the record writers skip stays zero.
    std::vector<uint8_t> chunk(kChunkHeaderSize + dataSize, 0);
    writeHeader(chunk.data(), kind, records, dataSize, host);
    uint8_t* at = chunk.data() + kChunkHeaderSize;
    // Each program's slot word is its position in the span: 0 for a single preset, 0..2 for a
    // bank.
    for (int32_t slot = 0; slot < count; ++slot)
        at = writeProgramRecords(at, programs[static_cast<std::size_t>(slot)], static_cast<uint32_t>(slot));
    return chunk;
}

} // namespace

int32_t countChunkValueIds()
{
    int32_t count = 0;
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        if (isChunkValueId(id))
            ++count;
    return count;
}

std::vector<uint8_t> makePresetChunk(const QelPresetProgram& program, const QelChunkHostState& host)
{
    // A one-element span over the caller's program, so the single chunk has one name record and
    // slot 0.
    return makeChunk(std::span<const QelPresetProgram>(&program, 1), kSinglePresetChunk, host);
}

std::vector<uint8_t> makeBankChunk(std::span<const QelPresetProgram> bank, const QelChunkHostState& host)
{
    // Fewer programs than kStateBankProgramCount yield an empty vector, which writeStateChunkInto
    // treats as failure; programs past that count are ignored.
    if (bank.size() < static_cast<std::size_t>(kStateBankProgramCount))
        return {};
    return makeChunk(bank.first(kStateBankProgramCount), kBankChunk, host);
}

int32_t writeStateChunkInto(uint8_t* buffer, std::size_t capacity, std::span<const QelPresetProgram> bank,
                            const QelChunkHostState& host)
{
    if (buffer == nullptr)
        return 0;
    // Cleared before any check, so a failing call still leaves the whole capacity zeroed.
    std::memset(buffer, 0, capacity);
    const std::vector<uint8_t> chunk = makeBankChunk(bank, host);
    // The prefix and the chunk must both fit; otherwise nothing beyond the zeroing is written.
    if (chunk.empty() || kStatePrefixSize + chunk.size() > capacity)
        return 0;
    uint8_t* at = buffer;
    // The prefix word, then the magic directly after it; the chunk itself starts at
    // kStatePrefixSize.
    putWord(at, kStatePrefixWord);
    std::memcpy(at, kChunkMagic, 4);
    std::memcpy(buffer + kStatePrefixSize, chunk.data(), chunk.size());
    return static_cast<int32_t>(kStatePrefixSize + chunk.size());
}
