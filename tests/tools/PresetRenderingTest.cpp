// The renderer's presets: the trees listed, presets found by name or file, the options, the runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "parameters/ParameterTable.h"
#include "presets/ChunkWriter.h"
#include "presets/FactoryBank.h"
#include "tests/plugin/ControllerTestSupport.h"
#include "tools/render/AudioFile.h"
#include "tools/render/PresetOptions.h"
#include "tools/render/PresetRendering.h"
#include "tools/render/Renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace Kelvorn::Render;

// The home member is built before SetUp runs, so HOME already points into the temporary folder
// when SetUp reads it.
class PresetRenderingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("HOME");
        // Built from the HOME that TempHome set, so it is the same path as
        // home.userPresetFolder().
        userFolder = fs::path(home) / "Documents" / "Kelvorn" / "User Presets" / "Vantor Tavine";
        fs::create_directories(userFolder);
        userProgram = QelPresetProgram{};
        // Every parameter is set to 0.25, including those that are not preset values, so the tests
        // can see which values a preset read keeps and which it drops.
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            userProgram.values[id] = 0.25f;
        writeFile(userFolder / "My Echo.qel", makePresetChunk(userProgram, QelChunkHostState{}));
    }
    static void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string factoryName(int32_t index)
    {
        char name[64] = {};
        // Only the name is asked for; the zeroed 64-byte buffer makes the returned string end at
        // the first nul.
        getFactoryPreset(index, nullptr, name, nullptr);
        return name;
    }

    vt_test::TempHome home;
    fs::path userFolder;
    QelPresetProgram userProgram{};
};

TEST_F(PresetRenderingTest, ListsTheThreeTreesWithFactoryAndUserPresets)
{
    std::ostringstream out, err;
    listPresets(out, err);
    const std::string text = out.str();
    // Factory names and user presets appear under their tree indented by four spaces; "My Echo" is
    // the file name from SetUp without .qel.
    const std::vector<std::string> lines = {"Application\n", "Designer\n", "My presets\n",
                                            "    " + factoryName(3) + "\n", "    My Echo\n"};
    for (const std::string& line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(PresetRenderingTest, FindsFactoryPresetsInAnyCaseAndUserPresetsByFileName)
{
    const int32_t index = 5;
    std::string name = factoryName(index);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    QelPresetProgram program{};
    std::string error;
    ASSERT_TRUE(findPreset(name, program, error)) << error;
    double factory[kPresetParameterCount] = {};
    getFactoryPreset(index, factory, nullptr, nullptr);
    for (int32_t id = 0; id < kPresetParameterCount; ++id) {
        const int32_t flags = getParameterFlags(id);
        // Only preset values are taken; globals (S.C.Monitor included) keep their defaults.
        const bool fromPreset = (flags & kParamInPreset) != 0 && (flags & kParamGlobal) == 0;
        EXPECT_FLOAT_EQ(program.values[id], float(fromPreset ? factory[id] : getParameterDefault(id))) << "id " << id;
    }

    // The same program is reused: id 21 comes back as the 0.25 stored in the file, while
    // kGlobalInput, also 0.25 in the file, comes back as its default.
    ASSERT_TRUE(findPreset("My Echo", program, error)) << error;
    EXPECT_FLOAT_EQ(program.values[21], 0.25f);
    EXPECT_FLOAT_EQ(program.values[kGlobalInput], float(getParameterDefault(kGlobalInput)));

    EXPECT_FALSE(findPreset("No Such Preset", program, error));
    // The error message names the preset that was asked for.
    EXPECT_NE(error.find("No Such Preset"), std::string::npos);
}

TEST_F(PresetRenderingTest, ReadsPresetFilesAndRefusesWhatIsNotOne)
{
    // Three bytes are too short to be a preset, and 64 bytes of 'x' are long enough but wrong.
    writeFile(userFolder / "short.qel", {'d', '7', 'w'});
    writeFile(userFolder / "text.qel", std::vector<uint8_t>(64, 'x'));
    const struct {
        fs::path path;
        bool read;
    } cases[] = {
        {userFolder / "My Echo.qel", true},
        {userFolder / "short.qel", false},
        {userFolder / "text.qel", false},
        {userFolder / "missing.qel", false},
        {userFolder, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QelPresetProgram program{};
        std::string error;
        // A failed read must always say why, which the else branch checks.
        EXPECT_EQ(readPresetFileProgram(c.path.string(), program, error), c.read);
        if (c.read)
            EXPECT_FLOAT_EQ(program.values[21], 0.25f);
        else
            EXPECT_FALSE(error.empty());
    }
}

TEST_F(PresetRenderingTest, TheRendererListsPresetsAndRendersThroughAPresetFile)
{
    std::ostringstream out;
    std::ostringstream err;
    auto run = [&](std::vector<std::string> args) {
        // Every run loads the built bundle quietly; both streams are cleared so each check sees
        // only this run's output.
        args.insert(args.begin(), {"--bundle", VT_BUNDLE_BINARY, "--quiet"});
        out.str("");
        err.str("");
        return runRenderer(args, out, err, false);
    };
    ASSERT_EQ(run({"--list-presets"}), 0) << err.str();
    EXPECT_NE(out.str().find("My Echo"), std::string::npos);

    AudioData click;
    click.channels = 1;
    click.sampleRate = 44100;
    // 441 frames at 44100 Hz is 10 ms, with a single click at the start.
    click.samples.assign(441, 0.0);
    click.samples[0] = 0.5;
    const std::string in = (userFolder / "in.wav").string();
    const std::string rendered = (userFolder / "out.wav").string();
    std::string error;
    ASSERT_TRUE(writeAudioFile(in, click, error)) << error;
    EXPECT_EQ(run({"--preset-file", (userFolder / "My Echo.qel").string(), in, rendered}), 0) << err.str();
    EXPECT_TRUE(fs::exists(rendered));
    // Removed so the next run's failure can show that it creates no output file.
    fs::remove(rendered);
    EXPECT_EQ(run({"--preset-file", (userFolder / "missing.qel").string(), in, rendered}), 1);
    EXPECT_NE(err.str().find("cannot read preset file"), std::string::npos);
    EXPECT_FALSE(fs::exists(rendered));
}

std::size_t countOf(const std::string& text, const std::string& line)
{
    std::size_t count = 0;
    // The next search starts at at + 1, so overlapping matches count too: "aa" in "aaa" counts 2.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

TEST_F(PresetRenderingTest, AListedUserPresetThatCannotBeReadSaysWhy)
{
    writeFile(userFolder / "Garbled.qel", std::vector<uint8_t>(64, 'x'));
    writeFile(userFolder / "Empty.qel", {});
    // One byte over 1 MiB: 1 << 20 is 1048576, so the file holds 1048577 bytes.
    writeFile(userFolder / "Huge.qel", std::vector<uint8_t>((1 << 20) + 1, 'x'));
    // Gone.qel links to a file that does not exist, so its reason is the system's own error text.
    fs::create_symlink(userFolder / "gone", userFolder / "Gone.qel");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"Garbled", "it is not a preset file of this product or its predecessor"},
        {"Empty", "it is empty"},
        {"Huge", "it is larger than any preset file"},
        {"Gone", "No such file or directory"},
    };
    for (const auto& c : cases) {
        QelPresetProgram program{};
        std::string error;
        EXPECT_FALSE(findPreset(c.name, program, error));
        // The expected form is "Name" (folder/Name.qel) could not be read: reason.
        EXPECT_NE(error.find(std::string("\"") + c.name + "\" (" + (userFolder / c.name).string() +
                             ".qel) could not be read: " + c.reason),
                  std::string::npos)
            << error;
    }
}

TEST_F(PresetRenderingTest, FoldersReachedAgainThroughLinksListTheirPresetsOnce)
{
    fs::create_directory(userFolder / "sub");
    writeFile(userFolder / "sub" / "Sub Echo.qel", makePresetChunk(userProgram, QelChunkHostState{}));
    // Relative targets resolve from the link's folder: loop points back at userFolder itself and
    // "zz again" at sub.
    fs::create_directory_symlink(".", userFolder / "loop");
    fs::create_directory_symlink("sub", userFolder / "zz again");
    std::ostringstream out, err;
    listPresets(out, err);
    const std::string text = out.str();
    // My Echo stays single despite the loop; Sub Echo appears under All and under sub; neither
    // link is listed as a folder, and sub is listed once.
    EXPECT_EQ(countOf(text, "    My Echo\n"), 1u) << text.substr(text.find("My presets"));
    EXPECT_EQ(countOf(text, "    Sub Echo\n"), 2u) << "under All and under its folder";
    EXPECT_EQ(countOf(text, "  loop\n"), 0u);
    EXPECT_EQ(countOf(text, "  zz again\n"), 0u);
    EXPECT_EQ(countOf(text, "  sub\n"), 1u);
}

TEST_F(PresetRenderingTest, ListingSaysWhenTheCutOffDropsFoldersOrPresets)
{
    for (int i = 0; i < 126; ++i)
        fs::create_directory(userFolder / ("folder " + std::to_string(1000 + i)));
    for (int i = 0; i < 513; ++i)
        writeFile(userFolder / "folder 1000" / ("p" + std::to_string(i) + ".qel"), {});
    std::ostringstream out, err;
    listPresets(out, err);
    const std::string notes = err.str();
    EXPECT_NE(notes.find("only the first 125 of the 126 sub-folders of " + userFolder.string()), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("only the first 512 of the 513 presets in " + (userFolder / "folder 1000").string()),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("\"All\" lists only the first 512 of the 513 user presets"), std::string::npos) << notes;

    std::ostringstream quietOut, quiet;
    // Removing folder 1000 leaves 125 sub-folders and no presets, so nothing is cut and the notes
    // stream must stay empty.
    fs::remove_all(userFolder / "folder 1000");
    listPresets(quietOut, quiet);
    EXPECT_EQ(quiet.str(), "") << "nothing is cut";
}

TEST(PresetListingTest, ListingCreatesNoFoldersAndWritesNoSettings)
{
    // Without the fixture, no preset folder exists beforehand, so the folder checks below prove
    // the listing itself makes none.
    vt_test::TempHome home;
    std::ostringstream out, err;
    listPresets(out, err);
    EXPECT_NE(out.str().find("My presets"), std::string::npos);
    EXPECT_FALSE(fs::exists(home.root() / "Documents" / "Kelvorn"));
    // No store file means listing read settings at most and wrote none.
    EXPECT_FALSE(fs::exists(home.store().storeFile()));
}

TEST(PresetOptionsTest, PresetOptionsAreTakenOutOfTheCommandLine)
{
    const struct {
        std::vector<std::string> args;
        bool ok;
        std::vector<std::string> rest;
        std::string preset, presetFile;
        bool list;
    } cases[] = {
        {{"--preset", "Tape Echo", "in.wav", "out.wav"}, true, {"in.wav", "out.wav"}, "Tape Echo", "", false},
        {{"in.wav", "--preset-file", "a.qel", "out.wav"}, true, {"in.wav", "out.wav"}, "", "a.qel", false},
        {{"--list-presets"}, true, {}, "", "", true},
        {{"--set", "Mix=1", "in", "out"}, true, {"--set", "Mix=1", "in", "out"}, "", "", false},
        {{"in", "out", "--preset"}, false, {}, "", "", false},
        {{"--preset", "A", "--preset-file", "b.qel"}, false, {}, "", "", false},
    };
    for (const auto& c : cases) {
        // Copied because extractPresetOptions edits the list in place, taking out the preset
        // options and leaving the rest, as rest shows; --set passes through unchanged.
        auto args = c.args;
        PresetOptions options;
        std::string error;
        // The two failing cases are --preset with no name after it and --preset together with
        // --preset-file.
        ASSERT_EQ(extractPresetOptions(args, options, error), c.ok) << c.args.front();
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(args, c.rest);
        EXPECT_EQ(options.preset, c.preset);
        EXPECT_EQ(options.presetFile, c.presetFile);
        EXPECT_EQ(options.listPresets, c.list);
    }
}

} // namespace
