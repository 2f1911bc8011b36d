// The browser's folder column: the folders of one preset tree; tells the designer photo whom to show.
#pragma once

#include "presetbar/QelPresetCustomMenu.h"

class QelDesignerLogo;

class QelCategoryColumn : public QelPresetCustomMenu {
public:
    QelCategoryColumn(const QelRect& rect, int32_t tag) : QelPresetCustomMenu(rect, tag) {}

    void rebuildCells() override;
    void getCellText(int32_t index, char* out) override;

    // Stores the tree, picks the selection colour (green for My presets) and rebuilds.
    void setTree(int32_t newTree);
    // The designer of the chosen folder or preset, -1 for none; the photo is told when it changes.
    void updateDesignerLogo();

    int32_t tree = 0;
    int32_t folder = 0;
    int32_t entry = -1;
    QelDesignerLogo* designerLogo = nullptr; // not owned
};
