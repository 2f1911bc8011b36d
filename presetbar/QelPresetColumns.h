// The browser's preset columns: the numbered presets of one folder; notices double clicks.
#pragma once

#include "presetbar/QelPresetCustomMenu.h"

class QelPresetColumns : public QelPresetCustomMenu {
public:
    QelPresetColumns(const QelRect& rect, int32_t tag) : QelPresetCustomMenu(rect, tag) {}

    // A double click inside the cells sets doubleClicked, then the click is handled as a single one.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    void rebuildCells() override;
    void getCellText(int32_t index, char* out) override;

    // Stores the tree, picks the selection colour (green for My presets) and rebuilds.
    void setTree(int32_t newTree);

    int32_t tree = 0;
    int32_t folder = 0;
    bool doubleClicked = false;
};

// The colour of the selected cell in a tree: green for My presets, blue otherwise.
QelColor browserSelectionColour(int32_t tree);
// The name a browser shows for an entry: its file name or its factory preset's name; empty for none.
void getBrowserEntryName(int32_t tree, int32_t folder, int32_t entry, char* out, size_t outSize);
