// The browser's folder column.
#include "presetbar/QelCategoryColumn.h"

#include "gui/controls/PresetBarDrawing.h"
#include "presetbar/QelDesignerLogo.h"
#include "presetbar/QelPresetColumns.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"

void QelCategoryColumn::setTree(int32_t newTree)
{
    // Stores the tree, picks its selection colour, rebuilds the cells and updates the photo, in
    // that order. Folder and entry are kept as they were.
    tree = newTree;
    selectionColor = browserSelectionColour(tree);
    rebuildCells();
    updateDesignerLogo();
}

void QelCategoryColumn::rebuildCells()
{
    // An unknown tree yields zero cells.
    const QelPresetTree* presetTree = getPresetTree(tree);
    setCells(presetTree != nullptr ? presetTree->count : 0);
}

void QelCategoryColumn::getCellText(int32_t index, char* out)
{
    // Cleared first so the text stays empty if the name lookup writes nothing.
    out[0] = '\0';
    getPresetFolderName(tree, index, out, kCellTextSize);
}

void QelCategoryColumn::updateDesignerLogo()
{
    int32_t designer = -1;
    // Returns -1 for a folder or entry outside the slot ranges, a missing entry or an entry with
    // no factory preset (factoryIndex below 0). Otherwise it returns the factory preset's
    // designer.
    const auto designerOfEntry = [](int32_t inTree, int32_t inFolder, int32_t inEntry) {
        if (inFolder < 0 || inFolder >= kPresetTreeFolderSlots || inEntry < 0 || inEntry >= kPresetFolderEntrySlots)
            return -1;
        const QelPresetEntry* found = getPresetEntry(inTree, inFolder, inEntry);
        if (found == nullptr || found->factoryIndex < 0)
            return -1;
        QelFactoryPresetInfo info{};
        getFactoryPreset(found->factoryIndex, nullptr, nullptr, &info);
        return int32_t(info.designer);
    };
    // A negative folder, or any tree other than the application and designer trees, leaves the
    // designer at -1. In the designer tree, cell 3 gives designer 2.
    if (folder >= 0) {
        if (tree == kApplicationTree) {
            designer = designerOfEntry(kApplicationTree, folder, entry);
        } else if (tree == kDesignerTree) {
            // Folder 0 is "All"; the designer folders follow in the designer table's order.
            if (selectedCell > 0)
                designer = selectedCell - 1;
            else if (selectedCell == 0)
                designer = designerOfEntry(kDesignerTree, 0, entry);
        }
    }
    // The photo is only written and redrawn when the designer actually changes.
    if (designerLogo != nullptr && designerLogo->designer != designer) {
        designerLogo->designer = designer;
        designerLogo->redraw();
    }
}
