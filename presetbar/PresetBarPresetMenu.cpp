// The preset browser panel: layout, refresh and what its controls' choices do.
#include "presetbar/PresetBarPresetMenu.h"

#include "gui/engine/QelViewContainer.h"
#include "presetbar/PresetBarTags.h"
#include "presetbar/QelCategoryColumn.h"
#include "presetbar/QelDesignerLogo.h"
#include "presetbar/QelPresetBarEditor.h"
#include "presetbar/QelPresetColumns.h"
#include "presetbar/QelPresetMenuBottomTextInfo.h"
#include "presetbar/QelPresetMenuGroupSwitch.h"
#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetScan.h"

namespace {

// A short wrapper around QelRect::fromCorners that keeps the layout lines brief.
QelRect normalised(double l, double t, double r, double b)
{
    return QelRect::fromCorners(l, t, r, b);
}

// The photo's height below the short folder column, pixels.
constexpr double kLogoHeight = 140.0;
// The bottom info line's height.
constexpr double kInfoHeight = 28.0;

} // namespace

void PresetBarPresetMenu::layout(const QelRect& newRect)
{
    rect = newRect;
    const double W = rect.getWidth(), H = rect.getHeight();
    switchRect = normalised(0, 1, W, 29);
    shortFolderRect = normalised(0, 31, 200, H - 29 - kLogoHeight);
    longFolderRect = normalised(0, 31, 200, H - 29);
    // In the user tree, the folder column takes the full height and the logo gets no room.
    folderColumnRect = tree == kMyPresetsTree ? longFolderRect : shortFolderRect;
    presetColumnsRect = normalised(201, 31, W + 1, H - 29);
    logoRect = normalised(0, H - 29 - kLogoHeight, 200, H - 29);
    infoRect = normalised(0, H - kInfoHeight + 1, W, H + 1);
    if (groupSwitch != nullptr) {
        groupSwitch->setViewSize(switchRect);
        groupSwitch->redraw();
    }
    if (infoLine != nullptr)
        infoLine->setViewSize(infoRect);
    // Run after the rectangles are computed, so the folder column and logo get the ones for the
    // current tree.
    placeTreeDependentControls();
    if (presetColumns != nullptr)
        presetColumns->setViewSize(presetColumnsRect);
}

void PresetBarPresetMenu::placeTreeDependentControls()
{
    const bool myPresets = tree == kMyPresetsTree;
    folderColumnRect = myPresets ? longFolderRect : shortFolderRect;
    if (folderColumn != nullptr)
        folderColumn->setViewSize(folderColumnRect);
    if (designerLogo != nullptr) {
        // A zero rectangle hides the photo in the user tree.
        designerLogo->setViewSize(myPresets ? QelRect(0, 0, 0, 0) : logoRect);
        designerLogo->redraw();
    }
}

// The controls take the rectangles from the last layout. The logo is linked into the folder column
// before updateLayout runs. refresh then loads the manager's location.
void PresetBarPresetMenu::open(QelViewContainer* container)
{
    if (container == nullptr)
        return;
    groupSwitch = new QelPresetMenuGroupSwitch(switchRect, kBrowserTreeTag);
    container->addControl(groupSwitch);
    infoLine = new QelPresetMenuBottomTextInfo(infoRect, kBrowserInfoTag);
    container->addControl(infoLine);
    designerLogo = new QelDesignerLogo(logoRect, kBrowserDesignerTag);
    designerLogo->setTooltip("Click on the photo to get more info about preset's designer");
    container->addControl(designerLogo);
    folderColumn = new QelCategoryColumn(folderColumnRect, kBrowserFolderTag);
    folderColumn->designerLogo = designerLogo;
    folderColumn->updateLayout();
    container->addControl(folderColumn);
    presetColumns = new QelPresetColumns(presetColumnsRect, kBrowserPresetsTag);
    container->addControl(presetColumns);
    refresh();
}

void PresetBarPresetMenu::refresh()
{
    // Without a manager, the browser keeps its own tree, folder and entry.
    QelPresetManager* manager = owner != nullptr ? owner->manager : nullptr;
    if (manager != nullptr) {
        tree = manager->location.tree;
        folder = manager->location.folder;
        entry = manager->location.entry;
    }
    if (groupSwitch != nullptr) {
        // Tree 0, 1 and 2 become 0.0, 0.5 and 1.0. valueChanged maps them back, for example 0.5 *
        // 2 + 0.5 = 1.5, which truncates to 1.
        groupSwitch->setValue(tree * 0.5);
        groupSwitch->redraw();
    }
    showInfo();
    showFolders();
    showPresets(entry);
    placeTreeDependentControls();
}

void PresetBarPresetMenu::showFolders()
{
    if (folderColumn == nullptr)
        return;
    folderColumn->folder = folder;
    folderColumn->selectedCell = folder;
    folderColumn->entry = entry;
    folderColumn->setTree(tree);
    folderColumn->redraw();
}

void PresetBarPresetMenu::showPresets(int32_t selectedCell)
{
    if (presetColumns == nullptr)
        return;
    presetColumns->folder = folder;
    presetColumns->setTree(tree);
    presetColumns->selectedCell = selectedCell;
    presetColumns->redraw();
}

void PresetBarPresetMenu::showInfo()
{
    if (infoLine == nullptr)
        return;
    infoLine->tree = tree;
    infoLine->folder = folder;
    infoLine->entry = entry;
    infoLine->update();
}

// Closes the browser through the owner's valueChanged under the name field's tag, as if the name
// had been clicked.
void PresetBarPresetMenu::closeBrowser()
{
    if (owner != nullptr)
        owner->valueChanged(kPresetNameTag, 1.0);
}

void PresetBarPresetMenu::takeTreeIntoManager(int32_t newTree)
{
    QelPresetManager* manager = owner != nullptr ? owner->manager : nullptr;
    // Choosing the current tree writes nothing and records no undo step.
    if (manager == nullptr || manager->location.tree == newTree)
        return;
    manager->beginUndoStep();
    manager->location.tree = newTree;
    manager->endUndoStep();
    // The user tree is rescanned each time it is chosen.
    if (newTree == kMyPresetsTree)
        scanUserPresets();
}

// Unlike the tree, the folder is written even when it is unchanged.
void PresetBarPresetMenu::takeFolderIntoManager(int32_t newFolder)
{
    QelPresetManager* manager = owner != nullptr ? owner->manager : nullptr;
    if (manager == nullptr)
        return;
    manager->beginUndoStep();
    manager->location.folder = newFolder;
    manager->endUndoStep();
}

void PresetBarPresetMenu::valueChanged(int32_t tag, double value)
{
    switch (tag) {
    case kBrowserTreeTag: {
        const int32_t t = int32_t(value * 2.0 + 0.5);
        if (t == tree)
            return;
        // A new tree resets the browser to folder 0 with no entry selected (-1).
        tree = t;
        folder = 0;
        entry = -1;
        takeTreeIntoManager(t);
        showFolders();
        placeTreeDependentControls();
        showPresets(-1);
        showInfo();
        break;
    }
    case kBrowserFolderTag: {
        if (folderColumn == nullptr)
            return;
        const int32_t slot = folderColumn->selectedSlot();
        // A click outside the cells, or on no slot, closes the browser and leaves the selection as
        // it was.
        if (folderColumn->clickedOutside || slot < 0) {
            closeBrowser();
            return;
        }
        folder = slot;
        entry = -1;
        takeFolderIntoManager(folder);
        showFolders();
        showPresets(-1);
        showInfo();
        break;
    }
    case kBrowserPresetsTag: {
        if (presetColumns == nullptr)
            return;
        const int32_t slot = presetColumns->selectedSlot();
        if (presetColumns->clickedOutside || slot < 0) {
            closeBrowser();
            return;
        }
        entry = slot;
        QelPresetManager* manager = owner != nullptr ? owner->manager : nullptr;
        if (manager != nullptr) {
            // Tree and folder are written again before the entry is selected; an unchanged tree or
            // folder writes nothing.
            takeTreeIntoManager(tree);
            if (manager->location.folder != folder)
                takeFolderIntoManager(folder);
            manager->selectEntry(entry);
        }
        showFolders();
        presetColumns->redraw();
        showInfo();
        // The flag is cleared first, so a later single click does not close the browser.
        if (presetColumns->doubleClicked) {
            presetColumns->doubleClicked = false;
            closeBrowser();
        }
        if (owner != nullptr)
            owner->updateNameDisplay();
        break;
    }
    case kBrowserDesignerTag:
        // Only a click outside the photo closes the browser.
        if (designerLogo != nullptr && designerLogo->clickedOutside)
            closeBrowser();
        break;
    default: break;
    }
}
