// Scrollable grid of text cells laid out in columns: the base of the browser's folder and preset columns.
#pragma once

#include "gui/controls/QelCustomControl.h"
#include "gui/engine/QelColor.h"

class QelPresetCustomMenu : public QelCustomControl {
public:
    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    static constexpr int32_t kCellSlots = 512;
    // Cell text buffers: a number, a name and the terminating zero, with room to spare.
    static constexpr int32_t kCellTextSize = 128;

    struct Cell {
        QelRect rect;
        int32_t index = -1; // the folder or entry slot the cell shows; -1 ends the used cells
    };

    QelPresetCustomMenu(const QelRect& rect, int32_t tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    virtual void updateLayout();
    virtual void rebuildCells();
    // out holds kCellTextSize bytes.
    virtual void getCellText(int32_t index, char* out);

    // The slot shown by the selected cell, or -1 when no used cell is selected.
    int32_t selectedSlot() const;

    bool clickedOutside = false;
    bool scrollbarEnabled = true;
    QelRect trackRect, thumbRect;
    bool scrollbarHover = false;
    double scrollMin = 0.0;
    double scrollMax = 0.0;
    double dragLastY = 0.0;
    int32_t downButtons = 0;
    bool draggingThumb = false;
    double thumbTravel = 0.0;
    double scrollPosition = 0.0;
    // Drag factor while Shift is held.
    double fineFactor = 0.1;
    QelColor selectionColor{50, 88, 141, 255};
    QelRect cellArea;
    int32_t cellHeight = 20;
    int32_t cellWidth = 200;
    double cellInsetX = 4.0;
    double cellInsetY = 4.0;
    double textOffsetX = 5.0;
    double textOffsetY = -1.0;
    double scrollOffsetX = 0.0;
    double scrollOffsetY = 0.0;
    int32_t visibleRows = 1;
    int32_t columns = 1;
    int32_t rowsPerColumn = 0;
    int32_t selectedCell = -1;
    int32_t hoverCell = -1;
    int32_t cellCount = 0;
    Cell cells[kCellSlots];

protected:
    // Numbers the first count cells (count limited to 0..511) and places them; what every rebuild ends with.
    void setCells(int32_t count);
    void layoutCells();
    void updateScrollbar();
    void applyScrollPosition();
    // The used cell under the point (scrolled rectangles, edges included), or -1.
    int32_t cellAt(const QelPoint& where) const;
    QelRect movedCellRect(int32_t cell) const;
    // Scroll position for a thumb centred at y.
    double positionForThumbAt(double y) const;
    void scrollSelectedCellIntoView();
};
