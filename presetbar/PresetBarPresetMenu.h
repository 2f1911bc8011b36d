// The preset browser below the strip: tree tabs, folder column, preset columns, designer photo, info line.
#pragma once

#include "gui/engine/QelRect.h"

#include <cstdint>

class QelCategoryColumn;
class QelDesignerLogo;
class QelPresetBarEditor;
class QelPresetColumns;
class QelPresetMenuBottomTextInfo;
class QelPresetMenuGroupSwitch;
class QelViewContainer;

// Owned by the preset bar; its controls live in the bar's browser container. UI thread only.
class PresetBarPresetMenu {
public:
    explicit PresetBarPresetMenu(QelPresetBarEditor* owner) : owner(owner) {}
    PresetBarPresetMenu(const PresetBarPresetMenu&) = delete;
    PresetBarPresetMenu& operator=(const PresetBarPresetMenu&) = delete;
    // Forgets the controls (they go with their views).
    virtual ~PresetBarPresetMenu() = default;

    void open(QelViewContainer* container);
    void layout(const QelRect& newRect);
    void valueChanged(int32_t tag, double value);
    // Takes the manager's place in the trees and shows it.
    void refresh();

    QelPresetMenuGroupSwitch* groupSwitch = nullptr;
    QelPresetMenuBottomTextInfo* infoLine = nullptr;
    QelCategoryColumn* folderColumn = nullptr;
    QelPresetColumns* presetColumns = nullptr;
    QelDesignerLogo* designerLogo = nullptr;
    QelRect rect;
    QelRect switchRect, folderColumnRect, shortFolderRect, longFolderRect, presetColumnsRect, logoRect, infoRect;
    int32_t tree = 0;
    int32_t folder = 0;
    int32_t entry = -1;
    QelPresetBarEditor* owner = nullptr;

private:
    // The folder column's and the photo's rectangles follow the tree (My presets has no photo).
    void placeTreeDependentControls();
    // The manager follows the browser's tree or folder in an undo step of its own (none when unchanged).
    void takeTreeIntoManager(int32_t newTree);
    void takeFolderIntoManager(int32_t newFolder);
    void closeBrowser();
    // The columns and the information line show the panel's tree, folder and entry.
    void showFolders();
    void showPresets(int32_t selectedCell);
    void showInfo();
};
