// The browser's preset columns.
#include "presetbar/QelPresetColumns.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"

#include <cstdio>
#include <cstring>

namespace {
// Characters of a preset name shown after its number.
constexpr size_t kShownNameLength = 32;
} // namespace

QelColor browserSelectionColour(int32_t tree)
{
    return tree == kMyPresetsTree ? presetbar_colors::kGreenBar : presetbar_colors::kBlueBar;
}

// Empties out first. A folder or entry outside the tree's slot ranges, or a missing entry, leaves
// it empty.
void getBrowserEntryName(int32_t tree, int32_t folder, int32_t entry, char* out, size_t outSize)
{
    if (out == nullptr || outSize == 0)
        return;
    out[0] = '\0';
    if (folder < 0 || folder >= kPresetTreeFolderSlots || entry < 0 || entry >= kPresetFolderEntrySlots)
        return;
    const QelPresetEntry* found = getPresetEntry(tree, folder, entry);
    if (found == nullptr)
        return;
    // A non-negative factory index marks a built-in preset, named from the factory bank; any other
    // entry shows its file name.
    if (found->factoryIndex >= 0) {
        char name[kPresetNameSize + 1] = {};
        getFactoryPreset(found->factoryIndex, nullptr, name, nullptr);
        copyBoundedText(out, outSize, name);
    } else {
        copyBoundedText(out, outSize, found->fileName.c_str());
    }
}

void QelPresetColumns::setTree(int32_t newTree)
{
    tree = newTree;
    selectionColor = browserSelectionColour(tree);
    rebuildCells();
}

void QelPresetColumns::rebuildCells()
{
    // One cell per entry of the current folder; setCells caps the count at the slot limit.
    setCells(getPresetFolderSize(tree, folder));
}

void QelPresetColumns::getCellText(int32_t index, char* out)
{
    // Numbers below 10 get a leading zero: 7 gives "07. " and 12 gives "12. ". The name, cut to 32
    // characters, is appended only when the prefix fit in the cell text.
    const int written = std::snprintf(out, kCellTextSize, index >= 0 && index < 10 ? "0%d. " : "%d. ", index);
    char name[kShownNameLength + 1];
    getBrowserEntryName(tree, folder, index, name, sizeof name);
    if (written > 0 && size_t(written) < size_t(kCellTextSize))
        copyBoundedText(out + written, size_t(kCellTextSize) - size_t(written), name);
}

int32_t QelPresetColumns::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // A double click inside the cells only sets the flag. Any other press redraws here, and the
    // base then handles the press as a single click.
    if ((buttons & kQelDoubleClick) && rectContains(cellArea, where))
        doubleClicked = true;
    else
        redraw();
    return QelPresetCustomMenu::onMouseDown(where, buttons);
}
