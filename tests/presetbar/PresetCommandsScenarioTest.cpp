// Preset commands of the strip through the frame: previous/next, undo/redo, A/B, Copy and Paste, Save.
#include "tests/presetbar/StripFixture.h"

#include "parameters/ParameterId.h"
#include "presetbar/ABCompPresetBarControl.h"
#include "presetbar/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarNameControl.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetFolder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace presetbar_test {
namespace {

namespace fs = std::filesystem;

// Centres of the strip's controls (product-area coordinates).
constexpr double kPreviousX = 84, kNextX = 104, kNudgeY = -38;
constexpr double kUndoX = 690, kRedoX = 722;
// Save, Copy, Paste, A/B and A/B copy are 62 units apart: 396, 458, 520, 582, 644.
constexpr double kSaveX = 396, kCopyX = 458, kPasteX = 520, kABX = 582, kABCopyX = 644;
constexpr double kButtonY = -38;

// The name control's text also carries failure messages and the " *" modified mark, so tests
// compare it in full or by its ending.
std::string nameShown(const StripWindow& window)
{
    return window.nameControl->text;
}

// The values sent between the load's begin and end.
std::vector<std::pair<int32_t, double>> loadedValues(const StripWindow& window)
{
    // Each `kBeginLoad` clears what has been gathered, so only the last load's values survive, and
    // edits outside any begin/end pair are dropped. For example, edits [begin, (5, 0.2), end,
    // begin, (3, 0.4), end] give [(3, 0.4)]. A begin with no end still returns what followed it.
    std::vector<std::pair<int32_t, double>> values;
    bool inside = false;
    for (const auto& [id, value] : window.edits) {
        if (id == kBeginLoad) {
            values.clear();
            inside = true;
        } else if (id == kEndLoad) {
            inside = false;
        } else if (inside) {
            values.emplace_back(id, value);
        }
    }
    return values;
}

using PresetCommands = StripScenario;

// Next must load factory entry 1. Its name must show, every value sent inside the load markers
// must match the active program, and the end marker must be the last edit.
TEST_F(PresetCommands, NextAndPreviousLoadFactoryPresetsBetweenLoadBeginAndEnd)
{
    click(kNextX, kNudgeY);
    char name[kPresetNameSize + 1] = {};
    // The name buffer is zero-filled and one byte longer than the name size, so the filled name is
    // terminated; the other outputs are not needed and get `nullptr`.
    getFactoryPreset(1, nullptr, name, nullptr);
    EXPECT_EQ(nameShown(*window), name);
    EXPECT_EQ(manager().location.entry, 1);
    const auto sent = loadedValues(*window);
    ASSERT_FALSE(sent.empty());
    for (const auto& [id, value] : sent)
        EXPECT_EQ(value, double(manager().activeProgram->values[id])) << "id " << id;
    EXPECT_EQ(window->edits.back().first, kEndLoad);

    click(kPreviousX, kNudgeY);
    EXPECT_EQ(manager().location.entry, 0);
    // The history holds the starting entry 0 and the Next to entry 1; after Previous the current
    // step is back at 0.
    EXPECT_EQ(undoSteps(), 2);
    // Previous at the first entry reloads it; the history keeps one step for it.
    click(kPreviousX, kNudgeY);
    EXPECT_EQ(manager().location.entry, 0);
    EXPECT_EQ(undoSteps(), 2);
}

// Two Nexts reach entry 2. Each Undo steps back one entry to factory entry 0, shown as "Default",
// and Redo moves forward to entry 1 again.
TEST_F(PresetCommands, UndoAndRedoWalkThePresetHistory)
{
    click(kNextX, kNudgeY);
    click(kNextX, kNudgeY);
    EXPECT_EQ(manager().location.entry, 2);
    click(kUndoX, kButtonY);
    EXPECT_EQ(manager().location.entry, 1);
    click(kUndoX, kButtonY);
    EXPECT_EQ(manager().location.entry, 0);
    EXPECT_EQ(nameShown(*window), "Default");
    click(kRedoX, kButtonY);
    EXPECT_EQ(manager().location.entry, 1);
}

// Switching to setup B turns the A/B control's value to 1 and leaves the copy direction as B to A.
// An edit in B marks the name modified.
TEST_F(PresetCommands, ABKeepsTwoSetupsAndCopiesBetweenThem)
{
    click(kABX, kButtonY);
    EXPECT_TRUE(manager().isSetupBActive());
    EXPECT_EQ(window->abControl->getValue(), 1.0);
    EXPECT_FALSE(window->abCopyControl->aToB);
    window->editParameter(kFeedback, 0.9);
    EXPECT_TRUE(window->nameControl->modified);
    // The modified mark is the last two characters, a space and a star.
    EXPECT_EQ(nameShown(*window).substr(nameShown(*window).size() - 2), " *");

    click(kABX, kButtonY);
    EXPECT_FALSE(manager().isSetupBActive());
    // Switching back to A must send A's values after the feedback edit, so that edit is no longer
    // the last one. A's own feedback value and unmodified state are shown again.
    EXPECT_NE(window->edits.back().first, kFeedback);
    EXPECT_NE(manager().activeProgram->values[kFeedback], 0.9f);
    EXPECT_FALSE(window->nameControl->modified) << "setup A is unmodified";

    // A to B: both setups now hold A.
    click(kABCopyX, kButtonY);
    EXPECT_EQ(manager().setupB.program.values[kFeedback], manager().setupA.program.values[kFeedback]);
}

// A copy made at entry 2 in one window is pasted in a second window that shares the driven clock.
// The copy's name is "clipboard" followed by a time of day.
TEST_F(PresetCommands, CopyInOneInstancePastesInAnother)
{
    click(kNextX, kNudgeY);
    click(kNextX, kNudgeY);
    click(kCopyX, kButtonY);
    const QelPresetProgram copied = manager().clipboardProgram;
    EXPECT_TRUE(std::regex_match(std::string(copied.name), std::regex("clipboard [0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
        << copied.name;

    StripWindow other(&clock);
    // Undo steps are counted around a 32-slot ring. Adding 32 keeps the difference non-negative
    // when `currentStep` has wrapped below `oldestStep`; for example, current 3 and oldest 30 give
    // (3 - 30 + 32) % 32 = 5.
    const int32_t stepsBefore = (other.getManager()->currentStep - other.getManager()->oldestStep + 32) % 32;
    // The second window has no fixture helpers, so it is clicked in window coordinates and ticked
    // by hand.
    other.getPlatform()->click(other.windowX(kPasteX), other.windowY(kButtonY));
    other.tick();
    const QelPresetManager& second = *other.getManager();
    EXPECT_STREQ(second.activeProgram->name, copied.name);
    EXPECT_EQ(std::memcmp(second.activeProgram->values, copied.values, sizeof copied.values), 0);
    // A pasted program belongs to no bank entry (-1), counts as unmodified, and adds no undo step.
    EXPECT_EQ(second.location.entry, -1);
    EXPECT_FALSE(*second.activeModified);
    EXPECT_EQ((second.currentStep - second.oldestStep + 32) % 32, stepsBefore);
    EXPECT_EQ(std::string(other.nameControl->text), copied.name);
}

// Paste with an empty clipboard puts its message in the name field and in `lastFailure` and leaves
// the entry unchanged. The next name update, here from Next, clears both.
TEST_F(PresetCommands, PasteWithNothingStoredSaysSoInTheNameField)
{
    click(kPasteX, kButtonY);
    EXPECT_EQ(nameShown(*window), "Nothing to paste");
    EXPECT_STREQ(window->lastFailure, "Nothing to paste");
    EXPECT_EQ(manager().location.entry, 0);
    // The next name update shows the preset again.
    click(kNextX, kNudgeY);
    EXPECT_NE(nameShown(*window), "Nothing to paste");
    EXPECT_EQ(window->lastFailure, nullptr);
}

TEST_F(PresetCommands, SaveOffersACleanNameAndWritesTheChosenPathWhole)
{
    // The name holds separators, a leading "..", a backslash and a control byte, all of which the
    // offered file name must not carry through.
    setPresetProgramName(manager().activeProgram, "../up\\and/\x01out");
    const fs::path folder = home.root() / "chosen folder";
    fs::create_directories(folder);
    window->saveAnswer = (folder / "mine").string();
    const fs::path cwdBefore = fs::current_path();

    click(kSaveX, kButtonY);
    ASSERT_EQ(window->saveRequests.size(), 1u);
    const auto& request = window->saveRequests[0];
    EXPECT_EQ(request.title, "Save preset");
    EXPECT_EQ(request.folder, gUserPresetFolder);
    EXPECT_EQ(request.description, "Qel Preset");
    EXPECT_EQ(request.extension, "qel");
    // The offered name may contain no '/' and may not start with '.', so it cannot climb out of
    // the offered folder. It must equal exactly what `makePresetFileName` makes of the raw name.
    EXPECT_EQ(request.defaultName.find('/'), std::string::npos);
    EXPECT_NE(request.defaultName[0], '.');
    EXPECT_EQ(request.defaultName, makePresetFileName("../up\\and/\x01out"));
    EXPECT_TRUE(fs::is_regular_file(folder / "mine.qel"));
    EXPECT_GT(fs::file_size(folder / "mine.qel"), 41u);
    // Saving must leave the process's working directory where it was.
    EXPECT_EQ(fs::current_path(), cwdBefore);
    EXPECT_NE(nameShown(*window), "Save failed");
}

TEST_F(PresetCommands, ASaveThatCannotBeWrittenSaysSoAndLeavesNothing)
{
    fs::path target;
    const fs::path folder = home.root() / "locked";
    fs::create_directories(folder);
    // A normal user is refused by a read-only folder. The superuser is not, so that branch puts a
    // plain file where the target's parent folder should be.
    if (geteuid() != 0) {
        ::chmod(folder.c_str(), 0555);
        target = folder / "x.qel";
    } else {
        // The superuser writes into read-only folders: a file standing where the folder should be fails alike.
        std::ofstream(folder / "plain") << "x";
        target = folder / "plain" / "x.qel";
    }
    window->saveAnswer = target.string();
    click(kSaveX, kButtonY);
    EXPECT_EQ(nameShown(*window), "Save failed");
    // A failed save must report "Save failed" in the name field and leave no file, complete or
    // partial, at the target.
    EXPECT_FALSE(fs::exists(target));
    ::chmod(folder.c_str(), 0755);

    // A cancelled dialog writes nothing and says nothing.
    window->saveAnswer.reset();
    // Next first replaces the failure text with a preset name; then a cancelled save, with
    // `saveAnswer` reset, must not bring "Save failed" back.
    click(kNextX, kNudgeY);
    click(kSaveX, kButtonY);
    EXPECT_NE(nameShown(*window), "Save failed");
}

} // namespace
} // namespace presetbar_test
