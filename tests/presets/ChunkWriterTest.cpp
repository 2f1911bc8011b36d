// Tests of the chunk writers: golden bytes, sizes, and write-read-write giving the same bytes.
#include "presets/ChunkWriter.h"
#include "presets/BankChunkReader.h"
#include "presets/FactoryBank.h"
#include "presets/PresetFileLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

// Builds the program the loader would hold for a factory preset: the name goes through
// setPresetProgramName and each value is narrowed from double to float. The null info output is
// skipped by getFactoryPreset. Starting from a zeroed program keeps padding and unused name bytes
// at zero, which the memcmp in the round-trip test depends on.
QelPresetProgram factoryProgram(int32_t index)
{
    QelPresetProgram program{};
    double values[kPresetParameterCount];
    char name[kPresetNameSize];
    getFactoryPreset(index, values, name, nullptr);
    setPresetProgramName(&program, name);
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        program.values[id] = static_cast<float>(values[id]);
    return program;
}

// Copies count bytes starting at from. The caller must keep from + count within bytes.size().
std::vector<uint8_t> slice(const std::vector<uint8_t>& bytes, std::size_t from, std::size_t count)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(ChunkWriter, SingleChunkOfDefaultHasTheGoldenLayout)
{
    const std::vector<uint8_t> chunk = makePresetChunk(factoryProgram(0), {0, 100});
    // 1425 = 41 header bytes + a 168-byte name record + 38 value records of 32 bytes each, since
    // 1425 - 209 = 1216 = 38 × 32.
    ASSERT_EQ(chunk.size(), 1425u);
    const std::vector<uint8_t> header = {'d', '7', 'w', 'K', 0x22, 0,   0, 0,    3,    0x26, 0, 0,    0, 0x27,
                                         0,   0,   0,   0,   0,    0,   0, 0x68, 0x05, 0,    0, 0x0D, 0, 0,
                                         0,   0,   0,   0,   0,    100, 0, 0,    0,    0,    0, 0,    0};
    EXPECT_EQ(slice(chunk, 0, 41), header);

    std::vector<uint8_t> nameRecord(168, 0);
    nameRecord[4] = 156;
    std::memcpy(nameRecord.data() + 12, "Default", 7);
    EXPECT_EQ(slice(chunk, 41, 168), nameRecord);

    // First value record: Process = 1.0; last: S.C.Monitor = 0.0.
    const std::vector<uint8_t> first = {1, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0,
                                        0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0x80, 0x3f, 0, 0, 0, 0};
    EXPECT_EQ(slice(chunk, 209, 32), first);
    const std::vector<uint8_t> last = {1, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 37, 0, 0, 0,
                                       0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0};
    EXPECT_EQ(slice(chunk, 1425 - 32, 32), last);
}

TEST(ChunkWriter, BankAndStateSizesAndHeaders)
{
    std::array<QelPresetProgram, 5> bank{factoryProgram(2), factoryProgram(18), factoryProgram(42), factoryProgram(3),
                                         factoryProgram(4)};
    const std::vector<uint8_t> chunk = makeBankChunk(bank, {1, 250});
    ASSERT_EQ(chunk.size(), 4193u);
    // Reads the header by copying the leading bytes straight into the struct, so the struct's
    // field layout must match the written bytes.
    QelChunkHeader header;
    std::memcpy(&header, chunk.data(), sizeof header);
    EXPECT_EQ(+header.kind, +kBankChunk);
    EXPECT_EQ(+header.recordCount, 117);
    // Adding the 41 header bytes to dataSize 4152 gives the 4193-byte chunk.
    EXPECT_EQ(+header.dataSize, 4152u);
    EXPECT_EQ(+header.hostBypass, 1);
    EXPECT_EQ(+header.zoomPercent, 250);

    // The 0xEE fill lets the test tell bytes the writer cleared apart from bytes it never touched.
    std::vector<uint8_t> state(186721, 0xEE);
    // The state is an 8-byte prefix followed by the 4193-byte bank chunk: 8 + 4193 = 4201.
    ASSERT_EQ(writeStateChunkInto(state.data(), state.size(), bank, {1, 250}), 4201);
    EXPECT_EQ(slice(state, 0, 8), (std::vector<uint8_t>{0, 0, 0, 2, 'd', '7', 'w', 'K'}));
    EXPECT_EQ(slice(state, 8, 4193), chunk);
    EXPECT_EQ(state[4201], 0); // the rest of the buffer is cleared

    // A buffer one byte short of 4201, or a null buffer, gives 0 instead of a partial write.
    EXPECT_EQ(writeStateChunkInto(state.data(), 4200, bank, {}), 0); // too small
    EXPECT_EQ(writeStateChunkInto(nullptr, 5000, bank, {}), 0);
    EXPECT_TRUE(makeBankChunk(std::span(bank).first(2), {}).empty());
}

TEST(ChunkWriter, WriteReadWriteGivesTheSameBytes)
{
    QelPresetProgram wiper = factoryProgram(2);
    const std::vector<uint8_t> single = makePresetChunk(wiper, {0, 125});
    QelPresetProgram read{};
    loadPresetFileBytes(single.data(), single.size(), &read);
    EXPECT_EQ(std::memcmp(&read, &wiper, sizeof read), 0);
    EXPECT_EQ(makePresetChunk(read, {0, 125}), single);

    // Only three slots hold factory programs and the rest stay zeroed, so the round trip must also
    // keep empty programs byte for byte.
    std::array<QelPresetProgram, kBankProgramCount> bank{};
    for (int32_t slot = 0; slot < 3; ++slot)
        bank[slot] = factoryProgram(40 + slot);
    const std::vector<uint8_t> written = makeBankChunk(bank, {1, 150});
    std::array<QelPresetProgram, kBankProgramCount> restored{};
    const QelBankChunkResult result = readBankChunkInto(written.data(), written.size(), restored, factoryProgram(0));
    ASSERT_TRUE(result.read);
    EXPECT_EQ(result.hostBypass, 1);
    EXPECT_EQ(result.zoomPercent, 150);
    EXPECT_EQ(makeBankChunk(restored, {1, 150}), written);
}

TEST(ChunkWriter, NameFieldIsTerminatedAndCleanWhateverTheProgramHolds)
{
    QelPresetProgram program = factoryProgram(0);
    std::memset(program.name, 'x', sizeof program.name); // no terminator at all
    const std::vector<uint8_t> chunk = makePresetChunk(program, {});
    // Offset 53 is 41 header bytes plus 12 bytes into the name record, where the expected record
    // puts "Default". The writer keeps 23 of the x's and terminates them, so the C-string read
    // stops there.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(chunk.data() + 53)), std::string(23, 'x'));
}

} // namespace
