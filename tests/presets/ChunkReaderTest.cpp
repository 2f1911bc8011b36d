// Tests of the chunk readers: each reader's value policy, both byte orders, and hostile structure.
#include "parameters/ParameterTable.h"
#include "presets/BankChunkReader.h"
#include "presets/ChunkWriter.h"
#include "presets/PresetFileLoader.h"
#include "presets/PresetRecordParsers.h"
#include "tests/presets/ChunkBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using chunktest::ChunkBuilder;
using chunktest::swappedTwin;

namespace {

// Every value is 0.25 and the name is "before", so anything a reader leaves untouched can be told
// apart from what it wrote.
QelPresetProgram startingProgram()
{
    QelPresetProgram program{};
    setPresetProgramName(&program, "before");
    for (float& v : program.values)
        v = 0.25f;
    return program;
}

// The byte comparison covers the whole struct, including the name buffer's tail. Both sides are
// built from zero-initialised programs, so unused bytes match.
bool sameProgram(const QelPresetProgram& a, const QelPresetProgram& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads a single chunk the way a preset file and the clipboard are read.
QelPresetProgram readAsFile(const std::vector<uint8_t>& bytes)
{
    QelPresetProgram program = startingProgram();
    loadPresetFileBytes(bytes.data(), bytes.size(), &program);
    return program;
}
QelPresetProgram readAsClipboard(const std::vector<uint8_t>& bytes)
{
    QelPresetProgram program = startingProgram();
    readClipboardChunk(bytes.data(), bytes.size(), &program);
    return program;
}

// The file reader replaces an out-of-range, NaN or infinite value with parameter 3's default and
// keeps the other records. The clipboard reader rejects the whole chunk for out-of-range or
// infinite values and restores even the name. For NaN it keeps the chunk and stores 0.
TEST(ChunkReaders, FileReplacesBadValuesByDefaultsWhileClipboardRejectsTheChunk)
{
    struct Case {
        float value;
        float fileResult;
        bool clipboardRejects;
        float clipboardResult;
    };
    const float defaultOf3 = static_cast<float>(getParameterDefault(3));
    const Case cases[] = {
        {0.75f, 0.75f, false, 0.75f},   {1.5f, defaultOf3, true, 0},     {-0.1f, defaultOf3, true, 0},
        {NAN, defaultOf3, false, 0.0f}, {INFINITY, defaultOf3, true, 0},
    };
    for (const Case& c : cases) {
        // Value 5 = 0.9 is a control record that must come through in every case; only parameter
        // 3's value varies.
        const std::vector<uint8_t> chunk = ChunkBuilder().name("after").value(5, 0.9f).value(3, c.value).bytes();
        const QelPresetProgram file = readAsFile(chunk);
        EXPECT_STREQ(file.name, "after");
        EXPECT_EQ(file.values[5], 0.9f);
        EXPECT_EQ(file.values[3], c.fileResult) << c.value;

        const QelPresetProgram clip = readAsClipboard(chunk);
        if (c.clipboardRejects) {
            EXPECT_TRUE(sameProgram(clip, startingProgram())) << c.value; // name and values restored
        } else {
            EXPECT_STREQ(clip.name, "after");
            EXPECT_EQ(clip.values[3], c.clipboardResult) << c.value;
        }
    }
}

// Bank reading, checked on native and byte-swapped bytes alike. A slot that carries a name record
// starts from the default program. Slot 1's empty name therefore ends as "Default" and its unsent
// value 5 as 0.5. NaN becomes 0, 2.0 becomes 1, -1.0 becomes 0, and id 40 is skipped. Records for
// programs 134 and 0xFFFFFFFF leave every slot alone. An out-of-range selected program, a host
// bypass of 7 and a zoom of 0 come back as 0, 1 and 0.
TEST(ChunkReaders, BankClampsValuesResetsNamedSlotsAndGuardsTheHeader)
{
    std::array<QelPresetProgram, kBankProgramCount> bank;
    bank.fill(startingProgram());
    QelPresetProgram defaults{};
    setPresetProgramName(&defaults, "Default");
    for (float& v : defaults.values)
        v = 0.5f;

    ChunkBuilder builder(kChunkMagic, kBankChunk);
    builder.name("", 1).value(2, NAN, 1).value(3, 2.0f, 1).value(4, -1.0f, 1).value(40, 0.3f, 1);
    builder.name("Two", 2).value(0, 0.125f, 2);
    builder.value(0, 0.5f, 134).value(0, 0.5f, static_cast<uint32_t>(-1)); // not bank slots
    builder.header().selectedProgram = 200;
    builder.header().hostBypass = 7;
    builder.header().zoomPercent = 0;
    const std::vector<uint8_t> chunk = builder.bytes();

    for (const std::vector<uint8_t>& bytes : {chunk, swappedTwin(chunk)}) {
        bank.fill(startingProgram());
        const QelBankChunkResult result = readBankChunkInto(bytes.data(), bytes.size(), bank, defaults);
        ASSERT_TRUE(result.read);
        EXPECT_EQ(result.selectedProgram, 0);
        EXPECT_EQ(result.hostBypass, 1);
        EXPECT_EQ(result.zoomPercent, 0); // keep the current zoom
        EXPECT_STREQ(bank[1].name, "Default");
        EXPECT_EQ(bank[1].values[2], 0.0f);
        EXPECT_EQ(bank[1].values[3], 1.0f);
        EXPECT_EQ(bank[1].values[4], 0.0f);
        EXPECT_EQ(bank[1].values[5], 0.5f); // from the default program
        EXPECT_STREQ(bank[2].name, "Two");
        EXPECT_EQ(bank[2].values[0], 0.125f);
        EXPECT_TRUE(sameProgram(bank[0], startingProgram()));
        EXPECT_TRUE(sameProgram(bank[133], startingProgram()));
    }

    // `bytes(false)` keeps the header's count of -1. The reader must refuse the chunk before
    // writing any slot, so slot 1 still holds the starting program.
    builder.header().recordCount = -1;
    const std::vector<uint8_t> negative = builder.bytes(false);
    bank.fill(startingProgram());
    EXPECT_FALSE(readBankChunkInto(negative.data(), negative.size(), bank, defaults).read);
    EXPECT_TRUE(sameProgram(bank[1], startingProgram()));

    // A buffer without the chunk magic is refused, and so is the valid chunk cut to its first 40
    // bytes.
    const std::vector<uint8_t> notAChunk(100, 'x');
    EXPECT_FALSE(readBankChunkInto(notAChunk.data(), notAChunk.size(), bank, defaults).read);
    EXPECT_FALSE(readBankChunkInto(chunk.data(), 40, bank, defaults).read);
}

TEST(ChunkReaders, SwappedTwinsReadToTheSameProgram)
{
    QelPresetProgram program{};
    setPresetProgramName(&program, "Twin");
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        program.values[id] = static_cast<float>(id) / 40.0f;
    // The twin swaps every header word, record head and value word. Reading it back must give a
    // program byte-identical to the native read, through both the file and clipboard readers.
    const std::vector<uint8_t> native = makePresetChunk(program, {0, 100});
    const std::vector<uint8_t> swapped = swappedTwin(native);
    // The twin must carry the swapped magic, not the native one.
    ASSERT_EQ(std::memcmp(swapped.data(), "Kw7d", 4), 0);

    EXPECT_TRUE(sameProgram(readAsFile(native), program));
    EXPECT_TRUE(sameProgram(readAsFile(swapped), program));
    EXPECT_TRUE(sameProgram(readAsClipboard(swapped), program));
}

TEST(ChunkReaders, IgnoreIdsAbove37UnknownTypesAndOtherKindsOnTheClipboard)
{
    // Values for ids 38 and 1000 and a record of unknown type 7 are skipped. Reading goes on past
    // them, so only value 6 changes, and it changes in both readers.
    const std::vector<uint8_t> chunk =
        ChunkBuilder().value(38, 0.9f).value(1000, 0.9f).record(7, 4, 0, {1, 2, 3, 4}).value(6, 0.8f).bytes();
    QelPresetProgram expected = startingProgram();
    expected.values[6] = 0.8f;
    EXPECT_TRUE(sameProgram(readAsFile(chunk), expected));
    EXPECT_TRUE(sameProgram(readAsClipboard(chunk), expected));

    // The clipboard accepts a bank chunk's magic but leaves the program as it was.
    ChunkBuilder bank(kChunkMagic, kBankChunk);
    const std::vector<uint8_t> bankBytes = bank.value(6, 0.8f).bytes();
    QelPresetProgram program = startingProgram();
    // A bank chunk passes the clipboard's magic check and reports success, but no program is taken
    // from it. Four bytes alone, or a wrong magic, report failure.
    EXPECT_TRUE(readClipboardChunk(bankBytes.data(), bankBytes.size(), &program));
    EXPECT_TRUE(sameProgram(program, startingProgram()));
    EXPECT_FALSE(readClipboardChunk(bankBytes.data(), 4, &program));
    const std::vector<uint8_t> wrongMagic(50, 'x');
    EXPECT_FALSE(readClipboardChunk(wrongMagic.data(), wrongMagic.size(), &program));
}

// Broken structure never reads outside the bytes; records before the break still count.
TEST(ChunkReaders, HostileStructureStaysInsideTheBytes)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        float value0;
        const char* name;
    };
    // The header's record count and data size are set after building and not fixed by `bytes`, so
    // the header can disagree with the records.
    auto withHeader = [](ChunkBuilder builder, int32_t count, uint32_t dataSize) {
        builder.header().recordCount = count;
        builder.header().dataSize = dataSize;
        return builder.bytes(false);
    };
    std::vector<Case> cases;
    cases.push_back({"negative size walks back",
                     ChunkBuilder().value(0, 0.5f).record(1, 0xFFFFFFE0u, 0, {}).value(0, 0.75f).bytes(), 0.5f,
                     "before"});
    cases.push_back({"size past the end",
                     ChunkBuilder().value(0, 0.5f).record(1, 0x7FFFFFF0u, 0, std::vector<uint8_t>(20)).bytes(), 0.5f,
                     "before"});
    cases.push_back({"huge record count", withHeader(ChunkBuilder().value(0, 0.5f), 0x7FFFFFFF, 32), 0.5f, "before"});
    cases.push_back(
        {"dataSize beyond the bytes", withHeader(ChunkBuilder().value(0, 0.5f), 1, 0xFFFFFFFFu), 0.5f, "before"});
    cases.push_back({"dataSize cuts the records", withHeader(ChunkBuilder().value(0, 0.5f).value(0, 0.75f), 2, 40),
                     0.5f, "before"});
    // A name record shorter than its proper size ends reading. The value record after it is not
    // applied, leaving 0.25.
    cases.push_back({"short name record", ChunkBuilder().name("abc", 0, 8).value(0, 0.5f).bytes(), 0.25f, "before"});
    cases.push_back({"short value record",
                     ChunkBuilder().record(1, 12, 0, std::vector<uint8_t>(12)).value(0, 0.5f).bytes(), 0.25f,
                     "before"});
    // A 24-byte name record filled with 'n' keeps 23 of them plus a terminator, and the value
    // record after it is still read.
    cases.push_back({"unterminated name", ChunkBuilder().name(std::string(40, 'n'), 0, 24).value(0, 0.5f).bytes(), 0.5f,
                     "nnnnnnnnnnnnnnnnnnnnnnn"});
    cases.push_back({"truncated head",
                     [] {
                         auto b = ChunkBuilder().value(0, 0.5f).value(0, 0.75f).bytes();
                         b.resize(b.size() - 26);
                         return b;
                     }(),
                     0.5f, "before"});

    for (const Case& c : cases) {
        // Each case lies in an exactly sized heap block, so ASan reports any read past its end.
        const QelPresetProgram file = readAsFile(c.bytes);
        EXPECT_EQ(file.values[0], c.value0) << c.what;
        EXPECT_STREQ(file.name, c.name) << c.what;
        const QelPresetProgram clip = readAsClipboard(c.bytes);
        EXPECT_EQ(clip.values[0], c.value0) << c.what;

        std::vector<uint8_t> bank = c.bytes;
        // Byte 4 follows the four magic bytes and holds the kind. Setting it to a bank kind sends
        // the same hostile bytes through the bank reader, where only reading inside the bytes is
        // checked.
        bank[4] = kBankChunk;
        std::array<QelPresetProgram, kBankProgramCount> programs{};
        readBankChunkInto(bank.data(), bank.size(), programs, startingProgram());
    }
}

TEST(ChunkReaders, ShortOrUnknownFilesChangeNothing)
{
    // An empty file, four bytes alone, a seven-byte file and 41 zero bytes must all leave the
    // program exactly as it started.
    const std::vector<std::vector<uint8_t>> files = {
        {}, {'d', '7', 'w', 'K'}, {'x', '7', 'w', 'K', 0x22, 0, 0}, std::vector<uint8_t>(41, 0)};
    for (const auto& bytes : files)
        EXPECT_TRUE(sameProgram(readAsFile(bytes), startingProgram())) << bytes.size();
    ChunkBuilder negative;
    negative.value(0, 0.5f);
    // A negative record count kept by `bytes(false)` must be refused before any record is applied.
    negative.header().recordCount = -5;
    EXPECT_TRUE(sameProgram(readAsFile(negative.bytes(false)), startingProgram()));
}

} // namespace
