// Save, Copy and Paste as the preset bar uses them: atomic saves, names that stay inside the user
// preset folder, and the clipboard shared by managers in one process and in two.
#include "PresetTestSupport.h"

#include "presets/ChunkWriter.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vt_test;

namespace {

// Reads the whole file as bytes. A missing file gives an empty vector because the stream fails at
// once.
std::vector<uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the sorted relative paths of regular files under root. The settings store's own settings
// and settings.lock files are left out, so tests see only preset files.
std::vector<std::string> filesUnder(const fs::path& root)
{
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root))
        if (item.is_regular_file() && item.path().filename() != "settings" && item.path().filename() != "settings.lock")
            files.push_back(fs::relative(item.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
}

// Writes beyond this many bytes fail (EFBIG) while the guard lives.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit drops, so a write past the limit fails with EFBIG
    // instead of killing the test process. Only the soft limit changes.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so no over-limit write can meet the default SIGXFSZ
    // action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

class PresetCommandsTest : public testing::Test {
protected:
    // Keeping unique_ptrs in a vector keeps each returned reference valid as the vector grows.
    // Members are destroyed in reverse order, so managers go before the controller and clock they
    // point to.
    QelPresetManager& makeManager()
    {
        managers.push_back(std::make_unique<QelPresetManager>(&controller, &clock));
        return *managers.back();
    }

    TempHome home;
    // Initialised from home, which must therefore stay declared first.
    fs::path user = home.userPresetFolder();
    FakeClock clock;
    RecordingController controller;
    std::vector<std::unique_ptr<QelPresetManager>> managers;
};

} // namespace

TEST_F(PresetCommandsTest, SaveWritesTheActiveProgramAndRescans)
{
    QelPresetManager& m = makeManager();
    m.onParameterChange(kFeedback, 0.42);
    ASSERT_TRUE(m.saveUserPreset("Warm Tape"));
    const std::vector<uint8_t> bytes = readBytes(user / "Warm Tape.qel");
    // The saved file holds exactly the chunk the writer makes for the active program, with the
    // manager's bypass and zoom.
    EXPECT_EQ(bytes, makePresetChunk(*m.activeProgram, {m.hostBypass, m.zoomPercent}));
    EXPECT_STREQ(m.activeProgram->name, "Default"); // saving does not rename the program
    // The new file is listed at once, so saving rescans the user tree. The entry's fileName has no
    // extension.
    ASSERT_EQ(getPresetFolderSize(kMyPresetsTree, 0), 1);
    EXPECT_EQ(getPresetEntry(kMyPresetsTree, 0, 0)->fileName, "Warm Tape");

    // A chosen path gets exactly one extension; the default name comes from the program.
    ASSERT_TRUE(m.savePresetFile((user / "sub" / "x.qel.qel").string()) == false); // no such folder
    // With no name given, the file is named after the program, "Default".
    ASSERT_TRUE(m.saveUserPreset());
    EXPECT_TRUE(fs::exists(user / "Default.qel"));
    EXPECT_THAT(filesUnder(user), testing::ElementsAre("Default.qel", "Warm Tape.qel"));
}

TEST_F(PresetCommandsTest, AFailedSaveLeavesTheOldFileWholeAndNoLitter)
{
    QelPresetManager& m = makeManager();
    const fs::path target = user / "Keep.qel";
    std::ofstream(target, std::ios::binary) << "old preset bytes";
    const std::vector<uint8_t> before = readBytes(target);

    m.onParameterChange(kFeedback, 0.9);
    {
        FileSizeLimit limit(100); // the 1425-byte chunk cannot be written
        EXPECT_FALSE(m.savePresetFile(target.string()));
    }
    // The old bytes are intact and no other file appeared, so a failed save must neither write the
    // target in place nor leave a partial file.
    EXPECT_EQ(readBytes(target), before);
    EXPECT_THAT(filesUnder(user), testing::ElementsAre("Keep.qel"));

    // With the guard gone, the same save succeeds with the full 1425-byte chunk.
    EXPECT_TRUE(m.savePresetFile(target.string()));
    EXPECT_EQ(readBytes(target).size(), 1425u);
}

TEST_F(PresetCommandsTest, NoPresetNameWritesOutsideTheUserFolder)
{
    QelPresetManager& m = makeManager();
    // Every name is accepted and saved somewhere, including the empty name, "." and names shaped
    // like paths.
    for (const char* name : {"../../evil", "/etc/evil", "..", ".", "a/../../b", "..\\..\\c", ".hidden", ""})
        EXPECT_TRUE(m.saveUserPreset(name)) << name;
    for (const std::string& file : filesUnder(home.root())) {
        // Four slashes after this prefix leave no room for a subfolder, so each file must sit
        // directly in the user preset folder.
        EXPECT_EQ(file.rfind("Documents/Kelvorn/User Presets/Vantor Tavine/", 0), 0u) << file;
        EXPECT_EQ(std::count(file.begin(), file.end(), '/'), 4) << file;
    }
    // Every saved preset is listed: none hides behind a leading dot.
    EXPECT_EQ(getPresetFolderSize(kMyPresetsTree, 0), int32_t(filesUnder(user).size()));
}

TEST_F(PresetCommandsTest, CopyInOneManagerPastesInAnother)
{
    QelPresetManager& a = makeManager();
    a.onParameterChange(kDepth, 0.33);
    ASSERT_TRUE(a.copyToClipboard());
    // Copy names the clipboard program "clipboard " plus eight more characters, 18 in all.
    EXPECT_EQ(std::strlen(a.clipboardProgram.name), 18u);
    EXPECT_EQ(std::strncmp(a.clipboardProgram.name, "clipboard ", 10), 0);

    QelPresetManager& b = makeManager();
    // Steps are counted before pasting, to show that the paste adds no undo step.
    const int32_t steps = b.newestStep;
    // Cleared so the first recorded edit comes from the paste.
    controller.edits.clear();
    ASSERT_TRUE(b.pasteFromClipboard());
    EXPECT_STREQ(b.activeProgram->name, a.clipboardProgram.name);
    EXPECT_FLOAT_EQ(b.activeProgram->values[kDepth], 0.33f);
    // After the paste, the active program equals its loaded copy, is unmodified and belongs to no
    // entry (-1).
    EXPECT_EQ(std::memcmp(b.activeProgram, b.activeLoadedProgram, sizeof(QelPresetProgram)), 0);
    EXPECT_FALSE(*b.activeModified);
    EXPECT_EQ(b.location.entry, -1);
    EXPECT_EQ(b.newestStep, steps);
    EXPECT_EQ(controller.editIds().front(), kBeginLoad);
    // The value travels as a float in the chunk, so the controller receives 0.33f widened to
    // double, not 0.33.
    EXPECT_EQ(controller.lastValue(kDepth), double(0.33f));
}

TEST_F(PresetCommandsTest, PasteRefusesShortOrForeignValuesAndSurvivesBrokenRecords)
{
    QelPresetManager& m = makeManager();
    const QelPresetProgram before = *m.activeProgram;
    EXPECT_FALSE(m.pasteFromClipboard()); // nothing stored

    std::vector<uint8_t> chunk = makePresetChunk(makeProgram("pasted", 0.6f), {});
    const std::vector<std::vector<uint8_t>> refused = {
        {'d', '7', 'w', 'K'},                                    // shorter than 5 bytes
        {'x', 'x', 'x', 'x', 0x22, 0, 0, 0, 3},                  // foreign magic
        std::vector<uint8_t>(chunk.begin(), chunk.begin() + 5),  // a single chunk without its header
        std::vector<uint8_t>(chunk.begin(), chunk.begin() + 40), // ... or with 40 of its 41 bytes
    };
    // Each refused value must leave the controller without edits and the active program byte for
    // byte as before.
    for (const auto& value : refused) {
        ASSERT_TRUE(writeClipboardValue(value));
        controller.edits.clear();
        EXPECT_FALSE(m.pasteFromClipboard()) << value.size();
        EXPECT_TRUE(controller.edits.empty());
        EXPECT_EQ(std::memcmp(m.activeProgram, &before, sizeof before), 0);
    }

    // Records that claim more than the value holds: read only what lies inside.
    std::vector<uint8_t> overrun(chunk.begin(), chunk.begin() + 41 + 12 + 24);
    const int32_t hugeCount = 1 << 30;
    std::memcpy(&overrun[13], &hugeCount, 4);
    ASSERT_TRUE(writeClipboardValue(overrun));
    EXPECT_TRUE(m.pasteFromClipboard());
    EXPECT_LT(std::strlen(m.activeProgram->name), size_t(kPresetNameSize));

    // Another kind keeps the clipboard program as it was and pastes that.
    const QelPresetProgram clipboard = m.clipboardProgram;
    // The paste reports success but applies the clipboard program kept from before, so a chunk of
    // this kind leaves clipboardProgram unchanged.
    chunk[4] = 0x38;
    ASSERT_TRUE(writeClipboardValue(chunk));
    EXPECT_TRUE(m.pasteFromClipboard());
    EXPECT_EQ(std::memcmp(m.activeProgram, &clipboard, sizeof clipboard), 0);
}

TEST_F(PresetCommandsTest, ManagersInTwoProcessesShareTheClipboardAndUserPresets)
{
    // The child process builds its own manager with no controller and the same fake clock.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = false;
        {
            QelPresetManager other(nullptr, &clock);
            other.onParameterChange(kHiCutCutoff, 0.125);
            ok = other.copyToClipboard() && other.saveUserPreset("From Elsewhere");
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    QelPresetManager& m = makeManager();
    ASSERT_TRUE(m.pasteFromClipboard());
    EXPECT_FLOAT_EQ(m.activeProgram->values[kHiCutCutoff], 0.125f);
    // Places the selection before the first entry of the user folder, so selectNextEntry loads
    // entry 0, the preset the child saved.
    m.location = {kMyPresetsTree, 0, -1};
    m.selectNextEntry();
    EXPECT_STREQ(m.activeProgram->name, "From Elsewhere");
    EXPECT_FLOAT_EQ(m.activeProgram->values[kHiCutCutoff], 0.125f);
}
