// The preset browser through the strip: opening, choosing, double clicks, tabs, the grid, scrolling,
// a crowded user folder and an empty one, and the information line's path.
#include "tests/presetbar/StripFixture.h"

#include "parameters/ParameterId.h"
#include "presetbar/PresetBarNameControl.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/QelCategoryColumn.h"
#include "presetbar/QelDesignerLogo.h"
#include "presetbar/QelPresetColumns.h"
#include "presetbar/QelPresetMenuBottomTextInfo.h"
#include "presetbar/QelPresetMenuGroupSwitch.h"
#include "presets/ChunkWriter.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace presetbar_test {
namespace {

namespace fs = std::filesystem;

// Clicking this point on the name control opens the browser.
constexpr double kNameX = 245, kNameY = -39;

bool sent(const StripWindow& window, int32_t id)
{
    // True if any edit with that id went to the engine, whatever its value or position.
    return std::any_of(window.engineEdits.begin(), window.engineEdits.end(),
                       [id](const auto& edit) { return edit.first == id; });
}

void writePreset(const fs::path& path, const char* name)
{
    // Parent folders are created first, so presets can go into sub-folders that don't exist yet;
    // an existing file is overwritten.
    fs::create_directories(path.parent_path());
    QelPresetProgram program{};
    setPresetProgramName(&program, name);
    for (float& value : program.values)
        value = 0.25f;
    const std::vector<uint8_t> chunk = makePresetChunk(program, {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(chunk.data()), std::streamsize(chunk.size()));
}

class Browser : public StripScenario {
protected:
    PresetBarPresetMenu& panel() const { return *window->presetMenu; }
    QelPresetColumns& presets() const { return *panel().presetColumns; }
    QelCategoryColumn& folders() const { return *panel().folderColumn; }
    void openBrowser()
    {
        click(kNameX, kNameY);
        ASSERT_TRUE(window->presetMenuOpen);
    }
    // Centre of a used cell of a column, in product-area coordinates (the panel starts at the product's top).
    QelPoint cellCentre(const QelPresetCustomMenu& column, int32_t cell) const
    {
        const QelRect r = column.cells[cell].rect;
        // Adding the column's scroll offset turns the cell's rect into a point the strip's click
        // will hit.
        return QelPoint((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0 + column.scrollOffsetY);
    }
    void clickTab(int32_t tab)
    {
        // Tab 0 shows factory presets, tab 1 the designer tree and tab 2 the user folder.
        const QelRect r = panel().groupSwitch->tabRects[tab];
        click((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    }
};

TEST_F(Browser, OpensFromTheNameAndAnnouncesItself)
{
    openBrowser();
    EXPECT_TRUE(sent(*window, kPresetMenuOpened));
    // The name control reads 1.0 while the browser is open and 0.0 once it closes.
    EXPECT_EQ(window->nameControl->getValue(), 1.0);
    EXPECT_TRUE(window->popupOpen);
    // An empty part of the strip closes it.
    click(900, -38);
    EXPECT_FALSE(window->presetMenuOpen);
    EXPECT_TRUE(sent(*window, kPresetMenuClosed));
    EXPECT_EQ(window->nameControl->getValue(), 0.0);
}

TEST_F(Browser, ApplicationAllLays134PresetsOut34RowsPerColumn)
{
    openBrowser();
    // Four columns of 34 rows give 136 cells, enough for 134; three columns give only 102.
    EXPECT_EQ(presets().cellCount, 134);
    EXPECT_EQ(presets().columns, 4);
    EXPECT_EQ(presets().rowsPerColumn, 34);
    EXPECT_EQ(folders().cellCount, 12);
    char text[QelPresetCustomMenu::kCellTextSize];
    presets().getCellText(0, text);
    // Cell text starts with a two-digit index and a dot.
    EXPECT_STREQ(text, "00. Default");
    presets().getCellText(10, text);
    EXPECT_EQ(std::string(text).substr(0, 4), "10. ");
}

TEST_F(Browser, AChoiceLoadsThePresetAndADoubleClickAlsoCloses)
{
    openBrowser();
    const QelPoint fifth = cellCentre(presets(), 5);
    click(fifth.x, fifth.y);
    EXPECT_EQ(manager().location.entry, 5);
    char name[kPresetNameSize + 1] = {};
    // The expected name comes from the factory bank, so the test follows the bank's contents.
    getFactoryPreset(5, nullptr, name, nullptr);
    EXPECT_EQ(std::string(window->nameControl->text), name);
    // A single click loads the preset but leaves the browser open.
    EXPECT_TRUE(window->presetMenuOpen);

    const QelPoint sixth = cellCentre(presets(), 6);
    doubleClick(sixth.x, sixth.y);
    EXPECT_EQ(manager().location.entry, 6);
    EXPECT_FALSE(window->presetMenuOpen);
}

TEST_F(Browser, TheSelectedTabMakesNoUndoStepAndAnotherTabOne)
{
    openBrowser();
    const int32_t before = undoSteps();
    clickTab(0);
    EXPECT_EQ(undoSteps(), before);
    clickTab(1);
    EXPECT_EQ(manager().location.tree, kDesignerTree);
    EXPECT_EQ(undoSteps(), before + 1);
    // Moving to another tree clears the preset selection.
    EXPECT_EQ(presets().selectedCell, -1);
}

TEST_F(Browser, DesignerFolderShowsItsDesignersPhoto)
{
    openBrowser();
    clickTab(1);
    const QelPoint third = cellCentre(folders(), 1);
    click(third.x, third.y);
    EXPECT_EQ(panel().designerLogo->designer, 0);
    // The link is filled in only once the browser is shown.
    EXPECT_GT(std::strlen(panel().designerLogo->link), 8u) << "drawn once the browser shows it";
}

TEST_F(Browser, ACrowdedUserFolderIsCutAndScrolls)
{
    const fs::path user = home.userPresetFolder();
    // 130 sub-folders of 5 files plus 20 in the root give 670 presets.
    for (int folder = 0; folder < 130; ++folder)
        for (int entry = 0; entry < 5; ++entry) {
            char name[32];
            std::snprintf(name, sizeof name, "sub %03d/p%03d-%d.qel", folder, folder, entry);
            writePreset(user / name, "user");
        }
    for (int entry = 0; entry < 20; ++entry)
        writePreset(user / ("main" + std::to_string(entry) + ".qel"), "main");

    openBrowser();
    clickTab(2);
    EXPECT_EQ(folders().cellCount, 126) << "All and the first 125 sub-folders";
    // The preset column stops at 511 cells even though 670 files were written.
    EXPECT_EQ(presets().cellCount, 511) << "the first 511 of 512 entries of All";
    EXPECT_EQ(panel().designerLogo->getRect().getWidth(), 0.0) << "no photo for user presets";

    // The plain wheel scrolls by 2 % of the range; Shift and the wheel choose the next preset.
    const QelPoint first = cellCentre(presets(), 0);
    // A wheel step of -1 moves the scroll position down by 0.02 of its range.
    wheel(first.x, first.y, -1.0f);
    EXPECT_NEAR(presets().scrollPosition, 0.02, 1e-12);
    const QelPoint sixth = cellCentre(presets(), 5);
    click(sixth.x, sixth.y);
    EXPECT_EQ(manager().location.entry, 5);
    // Shift with the wheel steps the selection from cell 5 to 6 and loads that preset.
    wheel(sixth.x, sixth.y, -1.0f, kQelShift);
    EXPECT_EQ(presets().selectedCell, 6);
    EXPECT_EQ(manager().location.entry, 6);

    // The last folder holds its five presets.
    const int32_t last = folders().cellCount - 1;
    folders().selectedCell = last;
    // The folder change is pushed through the panel's valueChanged, as a click on the column would
    // do.
    panel().valueChanged(162, 0.0);
    // Each sub-folder holds five files, so the last one shows 5 cells.
    EXPECT_EQ(presets().cellCount, 5);
    EXPECT_EQ(manager().location.folder, last);
}

TEST_F(Browser, ShiftWheelInAFolderThatFitsStepsWithoutScrolling)
{
    openBrowser();
    const QelPoint legacy = cellCentre(folders(), 1);
    click(legacy.x, legacy.y);
    // Fewer cells than visible rows times columns, so the scroll range is empty.
    ASSERT_LT(presets().cellCount, presets().visibleRows * presets().columns);
    ASSERT_EQ(presets().scrollMax - presets().scrollMin, 0.0) << "nothing to scroll";
    const QelPoint first = cellCentre(presets(), 0);
    click(first.x, first.y);
    // Shift with the wheel still steps from cell 0 to 1, and with an empty range nothing scrolls.
    wheel(first.x, first.y, -1.0f, kQelShift);
    EXPECT_EQ(presets().selectedCell, 1);
    EXPECT_EQ(manager().location.entry, 1);
    EXPECT_EQ(presets().scrollPosition, 0.0);
    EXPECT_EQ(presets().scrollOffsetY, 0.0);
}

TEST_F(Browser, AnEmptyUserFolderIgnoresShiftWheelAndShowsAFullThumb)
{
    openBrowser();
    clickTab(2);
    // No files were written in this test, so the user folder is empty.
    ASSERT_EQ(presets().cellCount, 0);
    const QelRect area = presets().cellArea;
    const int32_t entryBefore = manager().location.entry;
    wheel(area.left + 50, area.top + 30, -1.0f, kQelShift);
    // Neither wheel selects or loads anything, and the browser stays open.
    wheel(area.left + 50, area.top + 30, 1.0f);
    EXPECT_EQ(presets().selectedCell, -1);
    EXPECT_EQ(manager().location.entry, entryBefore);
    EXPECT_TRUE(window->presetMenuOpen);
    // With nothing to scroll, the thumb fills the whole track.
    EXPECT_DOUBLE_EQ(presets().thumbRect.getHeight(), presets().trackRect.getHeight());
    // A click on an empty column area closes the browser.
    click(area.left + 50, area.top + 30);
    EXPECT_FALSE(window->presetMenuOpen);
}

TEST_F(Browser, InformationLineNamesTheFileInItsSubFolder)
{
    writePreset(home.userPresetFolder() / "Keys" / "pad.qel", "pad");
    openBrowser();
    clickTab(2);
    QelPresetMenuBottomTextInfo& info = *panel().infoLine;
    EXPECT_STREQ(info.text, "Show file in Explorer");
    const QelPoint pad = cellCentre(presets(), 0);
    click(pad.x, pad.y);
    // The tooltip gives the full path below the user folder, with forward slashes.
    EXPECT_EQ(info.tooltipText, gUserPresetFolder + "/Keys/pad.qel");

    // The same entry chosen in its own folder.
    const QelPoint keys = cellCentre(folders(), 1);
    // Folder cell 0 is All, so cell 1 is the Keys sub-folder.
    click(keys.x, keys.y);
    const QelPoint padInKeys = cellCentre(presets(), 0);
    click(padInKeys.x, padInKeys.y);
    // The same file gives the same path whether it is chosen from All or from its own folder.
    EXPECT_EQ(info.tooltipText, gUserPresetFolder + "/Keys/pad.qel");

    clickTab(0);
    EXPECT_STREQ(info.text, "Factory presets are integral part of the plugin");
}

TEST_F(Browser, ALongFolderPathIsKeptWholeAndTheTooltipCutSafely)
{
    const std::string longName(200, 'k');
    writePreset(home.userPresetFolder() / longName / (longName + ".qel"), "long");
    openBrowser();
    clickTab(2);
    const QelPoint entry = cellCentre(presets(), 0);
    click(entry.x, entry.y);
    QelPresetMenuBottomTextInfo& info = *panel().infoLine;
    // A 200-character folder and a 204-character file name make the path longer than 400
    // characters.
    EXPECT_GT(info.tooltipText.size(), 400u);
    // getTooltip returns at most 511 characters; a shorter path comes back whole.
    EXPECT_EQ(std::strlen(info.getTooltip()), std::min<size_t>(info.tooltipText.size(), 511));
}

} // namespace
} // namespace presetbar_test
