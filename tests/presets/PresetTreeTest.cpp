// Preset trees and the user preset folder: factory trees, scan contents and order, limits, names.
#include "PresetTestSupport.h"

#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetFolder.h"
#include "presets/QelUserPresetScan.h"

#include <gmock/gmock.h>

#include "platform/os/UserMessage.h"

#include <fstream>
#include <sys/stat.h>

using namespace vt_test;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Slot 0, "All", is included, so names come in slot order.
std::vector<std::string> folderNames(int32_t tree)
{
    std::vector<std::string> names;
    for (int32_t slot = 0; slot < getPresetTree(tree)->count; ++slot) {
        char name[64];
        getPresetFolderName(tree, slot, name);
        names.push_back(name);
    }
    return names;
}

// File names are returned as the tree stores them, without the ".qel" extension, as the expected
// lists show.
std::vector<std::string> entryNames(int32_t folder)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < getPresetFolderSize(kMyPresetsTree, folder); ++i)
        names.push_back(getPresetEntry(kMyPresetsTree, folder, i)->fileName);
    return names;
}

class PresetTreeTest : public testing::Test {
protected:
    TempHome home;
    // home is constructed before this member, so the user folder is computed under the temporary
    // home.
    fs::path user = home.userPresetFolder();
};

} // namespace

TEST_F(PresetTreeTest, TheFirstManagerCreatesTheUserFolderAndTheLastFreesTheTrees)
{
    // The user folder must not exist until the first manager creates it.
    ASSERT_FALSE(fs::exists(user));
    {
        QelPresetManager first(nullptr);
        EXPECT_TRUE(fs::is_directory(user));
        EXPECT_EQ(gUserPresetFolder, user.string());
        QelPresetTree* shared = gMyPresetsTree;
        {
            QelPresetManager second(nullptr);
            // The second manager shares the trees the first built rather than rebuilding them.
            EXPECT_EQ(gMyPresetsTree, shared);
        }
        EXPECT_TRUE(gPresetTreesBuilt);
    }
    // Trees are freed only when the last manager goes, and the globals return to null.
    EXPECT_FALSE(gPresetTreesBuilt);
    EXPECT_EQ(gApplicationTree, nullptr);
    EXPECT_EQ(gMyPresetsTree, nullptr);
}

TEST_F(PresetTreeTest, AHomeFolderOfAnyLengthWorks)
{
    fs::path longHome = home.root();
    // Eight components of 200 characters plus separators add 1608 characters, hence the check for
    // more than 1600 below.
    for (int i = 0; i < 8; ++i)
        longHome /= std::string(200, char('a' + i));
    fs::create_directories(longHome);
    setenv("HOME", longHome.c_str(), 1); // TempHome restores it
    writePresetFileAt(longHome / "Documents/Kelvorn/User Presets/Vantor Tavine/deep/far.qel", makeProgram("far", 0.4f));

    QelPresetManager manager(nullptr);
    EXPECT_GT(gUserPresetFolder.size(), 1600u);
    EXPECT_EQ(gUserPresetFolder, (longHome / "Documents/Kelvorn/User Presets/Vantor Tavine").string());
    // The only sub-folder, "deep", is slot 1, right after "All".
    ASSERT_EQ(getPresetFolderSize(kMyPresetsTree, 1), 1);
    QelPresetProgram program{};
    EXPECT_TRUE(loadPresetEntry(kMyPresetsTree, 1, 0, &program, false));
    EXPECT_STREQ(program.name, "far");
    // Saving also works under the long folder.
    EXPECT_TRUE(manager.saveUserPreset("near"));
    EXPECT_TRUE(fs::exists(fs::path(gUserPresetFolder) / "near.qel"));
}

TEST_F(PresetTreeTest, FactoryTreesHoldEveryPresetByCategoryAndDesigner)
{
    QelPresetManager manager(nullptr);
    EXPECT_EQ(getPresetFolderSize(kApplicationTree, 0), 134);
    // Slot 12 lies past the twelve folders listed below, so it reports zero entries.
    EXPECT_EQ(getPresetFolderSize(kApplicationTree, 12), 0);
    EXPECT_THAT(folderNames(kApplicationTree),
                ElementsAre("All", "Legacy", "Basic", "Classic", "Tape", "Distorted", "Chorus", "Flanger", "Vibrato",
                            "FX", "Direction", "Miscellaneous"));
    EXPECT_EQ(getPresetTree(kDesignerTree)->count, 11);

    // Every factory preset lies in exactly one category folder and one designer folder.
    for (int32_t tree : {kApplicationTree, kDesignerTree}) {
        int32_t total = 0;
        // Slot 0, "All", already holds all 134, so the sum starts at slot 1.
        for (int32_t slot = 1; slot < getPresetTree(tree)->count; ++slot)
            total += getPresetFolderSize(tree, slot);
        EXPECT_EQ(total, 134) << "tree " << tree;
    }
    // A tree id of 7, folder -1 and folder 128 all report zero rather than failing.
    EXPECT_EQ(getPresetFolderSize(7, 0), 0);
    EXPECT_EQ(getPresetFolderSize(0, -1), 0);
    EXPECT_EQ(getPresetFolderSize(0, 128), 0);
}

TEST_F(PresetTreeTest, ScanKeepsExactQelFilesSortedAndSkipsHiddenFolders)
{
    // Of these only "b.qel" and "A.qel" count: "c.QEL", "x.qel.bak" and ".qel" are left out, as
    // the expected main-folder entries show.
    for (const char* name : {"b.qel", "A.qel", "c.QEL", "x.qel.bak", ".qel"})
        touchFile(user / name);
    // Files inside ".hidden" are never scanned, so "h" appears nowhere.
    for (const char* name : {"zeta/z1.qel", "Alpha/a2.qel", "Alpha/a1.qel", "mid/m.qel", ".hidden/h.qel"})
        touchFile(user / name);
    fs::create_directories(user / "folder.qel");

    QelPresetManager manager(nullptr);
    // A folder named like a preset is a folder, never an entry.
    EXPECT_THAT(folderNames(kMyPresetsTree), ElementsAre("All", "Alpha", "folder.qel", "mid", "zeta"));
    // "All" merges top-level and sub-folder entries into one name order.
    EXPECT_THAT(entryNames(0), ElementsAre("A", "a1", "a2", "b", "m", "z1"));
    EXPECT_THAT(entryNames(1), ElementsAre("a1", "a2"));
    EXPECT_THAT(entryNames(kMainPresetFolderSlot), ElementsAre("A", "b"));
    // Slot 4 is "zeta"; an entry records the slot of its sub-folder, and top-level entries record
    // 0.
    EXPECT_EQ(getPresetEntry(kMyPresetsTree, 4, 0)->folder, 4);
    EXPECT_EQ(getPresetEntry(kMyPresetsTree, kMainPresetFolderSlot, 0)->folder, 0);

    // Removing a sub-folder and rescanning drops it and its presets from "All".
    fs::remove_all(user / "Alpha");
    // After the rescan the slots close up, so "zeta" moves from 4 to 3.
    scanUserPresets();
    EXPECT_THAT(folderNames(kMyPresetsTree), ElementsAre("All", "folder.qel", "mid", "zeta"));
    EXPECT_THAT(entryNames(0), ElementsAre("A", "b", "m", "z1"));
    EXPECT_EQ(getPresetEntry(kMyPresetsTree, 3, 0)->folder, 3);
}

TEST_F(PresetTreeTest, LongNamesAndCrowdedFoldersStayWithinTheirLimits)
{
    const std::string longFolder(150, 'F');
    const std::string longFile(200, 'p');
    touchFile(user / longFolder / (longFile + ".qel"));
    // 600 top-level presets are more than one folder can hold.
    for (int i = 0; i < 600; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "p%03d.qel", i);
        touchFile(user / name);
    }
    // 130 sub-folders plus the long one make 131, more than the limit, so the last in name order
    // are dropped.
    for (int i = 0; i < 130; ++i)
        fs::create_directories(user / ("sub" + std::to_string(1000 + i)));

    QelPresetManager manager(nullptr);
    // 125 sub-folders at most, the first in name order; the long one sorts first ('F' < 's').
    EXPECT_EQ(getPresetTree(kMyPresetsTree)->count, 1 + kMaxUserSubFolders);
    char name[300];
    getPresetFolderName(kMyPresetsTree, 1, name, sizeof name);
    EXPECT_EQ(name, longFolder);
    // A buffer of 8 gets 7 characters and the terminator.
    getPresetFolderName(kMyPresetsTree, 1, name, 8);
    EXPECT_STREQ(name, "FFFFFFF");
    EXPECT_EQ(getPresetEntry(kMyPresetsTree, 1, 0)->fileName, longFile);

    EXPECT_EQ(getPresetFolderSize(kMyPresetsTree, kMainPresetFolderSlot), kPresetFolderEntrySlots);
    // Entry 511 is "p511", so the first names in order are kept and the rest cut.
    EXPECT_EQ(getPresetEntry(kMyPresetsTree, kMainPresetFolderSlot, 511)->fileName, "p511");
    // "All" is capped at the same number of slots.
    EXPECT_EQ(getPresetFolderSize(kMyPresetsTree, 0), kPresetFolderEntrySlots);
}

TEST_F(PresetTreeTest, AnEntryReadsItsFileFromItsSubFolder)
{
    const QelPresetProgram program = makeProgram("ignored", 0.25f);
    writePresetFileAt(user / "zeta" / "deep.qel", program);
    touchFile(user / "broken.qel");

    QelPresetManager manager(nullptr);
    double values[38] = {};
    // "zeta" is the only sub-folder here, so it is slot 1; each value read from its file equals
    // the written float.
    ASSERT_TRUE(getPresetEntryValues(getPresetEntry(kMyPresetsTree, 1, 0), values));
    for (int32_t id = 0; id < 38; ++id)
        EXPECT_FLOAT_EQ(float(values[id]), program.values[id]) << id;
    // Entry 0 of the main folder is broken.qel, a one-byte file, so reading fails; a null entry
    // fails as well.
    EXPECT_FALSE(getPresetEntryValues(getPresetEntry(kMyPresetsTree, kMainPresetFolderSlot, 0), values));
    EXPECT_FALSE(getPresetEntryValues(nullptr, values));
}

TEST(PresetNames, NameOrderUpperCasesAsciiAndSortsHighBytesFirst)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},    {"a", "B", -1},         {"Zeta", "alpha", 1}, {"ab", "abc", -1},
        {"ab\xc3", "ab", -1}, {"\xe9t\xe9", "a", -1}, {"a_", "aB", 1},      {"", "", 0},
    };
    for (const Case& c : cases) {
        const int r = comparePresetNames(c.a, c.b);
        // Only the sign is compared, since the function may return any magnitude.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(PresetNames, ExtensionAndFileNamesFromPresetNames)
{
    const std::pair<std::string, std::string> extensions[] = {
        {"bright", "bright.qel"}, {"bright.qel.qel", "bright.qel"}, {"bright.QEL", "bright.QEL.qel"}, {"", ".qel"}};
    for (auto [in, expected] : extensions) {
        setPresetExtension(in);
        EXPECT_EQ(in, expected);
    }
    const std::pair<const char*, std::string> files[] = {
        {"Warm Tape", "Warm Tape.qel"},
        {"../../evil", "_.._evil.qel"},
        {"/etc/passwd", "_etc_passwd.qel"},
        {"..", "preset.qel"},
        {".", "preset.qel"},
        {".hidden", "hidden.qel"},
        {"a\\b", "a_b.qel"},
        {"", "preset.qel"},
        {nullptr, "preset.qel"},
        {"x.qel", "x.qel"},
        {"tab\tname", "tab_name.qel"},
    };
    for (const auto& [in, expected] : files)
        EXPECT_EQ(makePresetFileName(in), expected) << (in ? in : "(null)");
}

namespace {

// PATH holds only the given folder while the guard lives.
class PathGuard {
public:
    // PATH is saved, with an empty string when unset, and replaced by just this folder, so only a
    // fake xdg-open there can be found.
    explicit PathGuard(const fs::path& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        setenv("PATH", folder.c_str(), 1);
    }
    // An unset PATH comes back as an empty string rather than unset.
    ~PathGuard() { setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

struct RecordingSink : Kelvorn::UserMessageSink {
    std::vector<std::pair<std::string, std::string>> shown;
    // Each message is kept instead of shown, so the test can count them.
    void showMessage(const std::string& caption, const std::string& text) override
    {
        shown.emplace_back(caption, text);
    }
};

} // namespace

TEST_F(PresetTreeTest, OpeningTheUserFolderRunsXdgOpenOrTellsTheUser)
{
    QelPresetManager manager(nullptr);
    const fs::path bin = home.root() / "bin";
    fs::create_directories(bin);
    RecordingSink sink;
    // The sink catches the failure message; it is removed again at 727.
    Kelvorn::setUserMessageSink(&sink);
    {
        PathGuard path(bin); // no xdg-open at all
        // With no xdg-open the call fails and shows one message, captioned with the folder path.
        EXPECT_FALSE(openUserPresetFolder());
    }
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].first, gUserPresetFolder);
    EXPECT_EQ(sink.shown[0].second, "Could not open user's preset folder");

    // The fake xdg-open writes each argument followed by '|' to "opened" in HOME, which the test
    // reads back from the temporary home root.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$HOME/opened\"\n";
    chmod((bin / "xdg-open").c_str(), 0755);
    {
        PathGuard path(bin);
        EXPECT_TRUE(openUserPresetFolder());
    }
    Kelvorn::setUserMessageSink(nullptr);
    std::ifstream opened(home.root() / "opened");
    std::string args;
    std::getline(opened, args);
    // Exactly one argument is passed, the folder path, and success adds no further message.
    EXPECT_EQ(args, gUserPresetFolder + "|");
    EXPECT_EQ(sink.shown.size(), 1u);
}
