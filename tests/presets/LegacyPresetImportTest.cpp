// Tests of the predecessor's preset files: dispatch by header, slot mapping, note conversion, errors.
#include "presets/LegacyPresetImport.h"
#include "parameters/LegacyConversion.h"
#include "presets/PresetFileLoader.h"
#include "tests/presets/ChunkBuilder.h"

#include <gtest/gtest.h>

using chunktest::ChunkBuilder;
using chunktest::swappedTwin;

namespace {

// The header that routes a file to the legacy import: legacy magic and legacy version with 18
// parameters.
ChunkBuilder legacyFile()
{
    ChunkBuilder builder(kLegacyChunkMagic);
    builder.header().version = kLegacyChunkVersion;
    builder.header().parameterCount = 18;
    return builder;
}

// Prefills every other id with 0.77 so that any value the loader leaves alone stays visible. The
// loader's return value is not checked.
QelPresetProgram load(const std::vector<uint8_t>& bytes)
{
    QelPresetProgram program{};
    program.values[0] = -1.0f; // as the preset entry reader marks "not read"
    for (int32_t id = 1; id < kPresetParameterCount; ++id)
        program.values[id] = 0.77f;
    loadPresetFileBytes(bytes.data(), bytes.size(), &program);
    return program;
}

TEST(LegacyPresetImport, MapsSlotsOntoIdsOverLegacyDefaults)
{
    // Slot 3 worked through: 0.3 of 3200 ms is 960 ms, which is 0.1 of 9600 ms. Slot 18 lies past
    // slots 0..17 and is dropped.
    const std::vector<uint8_t> file = legacyFile()
                                          .name("Old Echo")
                                          .value(0, 0.6f)  // Input
                                          .value(3, 0.3f)  // Delay Time, rescaled 3200 -> 9600 ms
                                          .value(6, 0.4f)  // Feedback
                                          .value(13, 1.0f) // Inf Repeat, always off
                                          .value(14, 1.0f) // Process
                                          .value(16, 0.5f) // note numerator 5
                                          .value(17, 0.1f) // note denominator 2
                                          .value(18, 0.9f) // not a slot
                                          .bytes();
    // The file and its swappedTwin must import to the same program.
    for (const auto& bytes : {file, swappedTwin(file)}) {
        const QelPresetProgram program = load(bytes);
        EXPECT_STREQ(program.name, "Old Echo");
        EXPECT_EQ(program.values[kInput], 0.6f);
        EXPECT_FLOAT_EQ(program.values[kDelayTime], 0.1f);
        EXPECT_EQ(program.values[kFeedback], 0.4f);
        EXPECT_EQ(program.values[kInfRepeat], 0.0f);
        EXPECT_EQ(program.values[kProcess], 1.0f);
        EXPECT_FLOAT_EQ(program.values[kDelayNote], 49.0f / 59.0f); // "5/2"
        // Everything the file does not give takes the legacy default.
        EXPECT_FLOAT_EQ(program.values[kProcessingMode], static_cast<float>(getLegacyDefault(kProcessingMode)));
        EXPECT_FLOAT_EQ(program.values[kEnvInvert], 1.0f);
        EXPECT_FLOAT_EQ(program.values[kMix], static_cast<float>(getLegacyDefault(kMix)));
    }
}

TEST(LegacyPresetImport, MissingSlotsAndBadValuesKeepDefaults)
{
    ::testing::internal::CaptureStdout();
    // 1.2 lies outside 0..1, so slot 3 is rejected and the error text is printed. Slot 16 comes
    // without slot 17, so the note keeps its default. Slot 14 is absent.
    const QelPresetProgram program = load(legacyFile().value(3, 1.2f).value(16, 0.5f).bytes());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), kLegacyValueErrorText); // once, no line end
    EXPECT_FLOAT_EQ(program.values[kDelayTime], static_cast<float>(getLegacyDefault(kDelayTime)));
    EXPECT_FLOAT_EQ(program.values[kDelayNote], static_cast<float>(getLegacyDefault(kDelayNote)));
    EXPECT_EQ(program.values[kProcess], -1.0f); // slot 14 missing: value 0 untouched

    ChunkBuilder negative = legacyFile();
    negative.value(0, 0.6f);
    // A record count of -1 leaves every slot unread, so even the slot 0 value given above falls
    // back to its default.
    negative.header().recordCount = -1;
    const QelPresetProgram none = load(negative.bytes(false));
    EXPECT_FLOAT_EQ(none.values[kInput], static_cast<float>(getLegacyDefault(kInput)));
}

TEST(LegacyPresetImport, OnlyTheLegacyHeaderGoesToTheImport)
{
    struct Case {
        const char* what;
        uint32_t version;
        uint32_t parameterCount;
        uint8_t kind;
        bool legacy;
    };
    // Only the first two rows take the legacy route. A count of 1 or 18 passes, while 0, 19, the
    // current version or the bank kind send the file to the current loader.
    const Case cases[] = {
        {"legacy", kLegacyChunkVersion, 18, kSinglePresetChunk, true},
        {"one slot", kLegacyChunkVersion, 1, kSinglePresetChunk, true},
        {"current version", kChunkVersion, 18, kSinglePresetChunk, false},
        {"19 parameters", kLegacyChunkVersion, 19, kSinglePresetChunk, false},
        {"no parameters", kLegacyChunkVersion, 0, kSinglePresetChunk, false},
        {"bank kind", kLegacyChunkVersion, 18, kBankChunk, false},
    };
    for (const Case& c : cases) {
        ChunkBuilder builder(kLegacyChunkMagic, c.kind);
        builder.header().version = c.version;
        builder.header().parameterCount = c.parameterCount;
        const std::vector<uint8_t> file = builder.value(3, 0.3f).bytes();
        for (const auto& bytes : {file, swappedTwin(file)}) {
            const QelPresetProgram program = load(bytes);
            // As a slot, 3 is the delay time; as an id, 3 is the reference level.
            if (c.legacy)
                EXPECT_FLOAT_EQ(program.values[kDelayTime], 0.1f) << c.what;
            else
                EXPECT_EQ(program.values[kReferenceLevel], 0.3f) << c.what;
        }
    }
}

} // namespace
