// Tests of reading preset files from disk: full paths, odd files, the working directory untouched.
#include "presets/PresetFileLoader.h"
#include "presets/ChunkWriter.h"
#include "tests/platform/os/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture for loadLegacyPresetFile: saved is the program written to disk, and before is the
// program every load starts from, so a load that fails can be told apart by comparing bytes with
// before.
class PresetFileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setPresetProgramName(&saved, "Saved");
        // Each id gets its own value, 0.5 + id/100 (id 3 gives 0.53), so a load that mixed up ids
        // would not compare equal.
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            saved.values[id] = 0.5f + id / 100.0f;
        setPresetProgramName(&before, "before");
    }
    // ReadPresetFileBuildsThePathForTheLoader sets this global, and resetting it here keeps that
    // setting out of later tests.
    void TearDown() override { gPresetFileLoader = nullptr; }

    std::filesystem::path writeFile(const std::filesystem::path& relative, const std::vector<uint8_t>& bytes)
    {
        const std::filesystem::path path = temp.path() / relative;
        // Nested relative paths such as "a folder with spaces/Saved.qel" need their folders made
        // first.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    QelPresetProgram load(const std::filesystem::path& path)
    {
        // Starting from before means a load that reads nothing returns a program byte-identical to
        // before.
        QelPresetProgram program = before;
        loadLegacyPresetFile(path.c_str(), 0, &program);
        return program;
    }

    Kelvorn::testing::TempFolder temp;
    QelPresetProgram saved{};
    QelPresetProgram before{};
};

TEST_F(PresetFileLoaderTest, ReadsFullPathsReadOnlyWithoutChangingDirectory)
{
    const std::filesystem::path cwd = std::filesystem::current_path();
    const std::filesystem::path path = writeFile("a folder with spaces/Saved.qel", makePresetChunk(saved, {}));
    ::chmod(path.c_str(), 0444); // a read-only preset still loads
    const QelPresetProgram program = load(path);
    // The whole program, name and values alike, must match what was written.
    EXPECT_EQ(std::memcmp(&program, &saved, sizeof program), 0);
    EXPECT_EQ(std::filesystem::current_path(), cwd);

    // A long path with many levels works as well as a short one.
    std::filesystem::path deep;
    // Twelve components of 30 characters plus separators add 372 characters below the temp folder.
    for (int level = 0; level < 12; ++level)
        deep /= std::string(30, static_cast<char>('a' + level));
    const QelPresetProgram fromDeep = load(writeFile(deep / "Saved.qel", makePresetChunk(saved, {})));
    EXPECT_STREQ(fromDeep.name, "Saved");
}

TEST_F(PresetFileLoaderTest, UnreadableFilesLeaveTheProgram)
{
    // Each case must leave the program unchanged: a missing file, a folder, four bytes, and 2000
    // bytes of 'z' that are not a preset chunk.
    const std::filesystem::path cases[] = {
        temp.path() / "missing.qel",
        temp.path(),                                 // a folder
        writeFile("tiny.qel", {'d', '7', 'w', 'K'}), // below 5 bytes
        writeFile("other.qel", std::vector<uint8_t>(2000, 'z')),
    };
    for (const auto& path : cases)
        EXPECT_EQ(std::memcmp(&before, &static_cast<const QelPresetProgram&>(load(path)), sizeof before), 0) << path;
    QelPresetProgram program = before;
    // A null path and a null program must both return without touching anything.
    loadLegacyPresetFile(nullptr, 0, &program);
    loadLegacyPresetFile(cases[0].c_str(), 0, nullptr);
    EXPECT_EQ(std::memcmp(&before, &program, sizeof before), 0);
}

TEST_F(PresetFileLoaderTest, ReadPresetFileBuildsThePathForTheLoader)
{
    writeFile("Mine/Saved.qel", makePresetChunk(saved, {}));
    writeFile("Top.qel", makePresetChunk(saved, {}));
    QelPresetProgram program = before;
    // With gPresetFileLoader still null, the call reads nothing.
    readPresetFileFrom(temp.path().c_str(), "Saved", "Mine", &program);
    EXPECT_STREQ(program.name, "before"); // no loader set yet: nothing read

    gPresetFileLoader = loadLegacyPresetFile;
    // Root, folder "Mine" and name "Saved" lead to the file written at Mine/Saved.qel.
    readPresetFileFrom(temp.path().c_str(), "Saved", "Mine", &program);
    EXPECT_STREQ(program.name, "Saved");
    program = before;
    // A null folder reads from the top level; Top.qel was written from saved, so the name read is
    // "Saved", taken from the file's contents and not from its file name.
    readPresetFileFrom(temp.path().c_str(), "Top", nullptr, &program);
    EXPECT_STREQ(program.name, "Saved");
}

} // namespace
