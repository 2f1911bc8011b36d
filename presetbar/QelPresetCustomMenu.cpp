// Scrollable grid of text cells: layout, scroll bar, drawing and mouse handling.
#include "presetbar/QelPresetCustomMenu.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineView.h"
#include "gui/resources/GuiStatics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace presetbar_colors;

namespace {

// Scroll bar geometry in pixels: the track at the right edge and the gap between it and the cells.
constexpr double kTrackWidth = 16.0;
constexpr double kTrackGap = 3.0;
// Only a starting size; updateScrollbar sizes the thumb from the share of rows shown.
constexpr double kInitialThumbHeight = 10.0;
// A plain wheel step moves the list by 2 % of its range.
constexpr double kWheelStep = 0.02;
// Corner radius of the panel, cells and thumb.
constexpr double kRadius = 4.0;

double clamp01(double v)
{
    return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v;
}

// Touching edges count as overlap, so a cell lying exactly on the area's border is still drawn.
bool overlapsVertically(const QelRect& cell, const QelRect& area)
{
    return cell.bottom >= area.top && cell.top <= area.bottom;
}

} // namespace

QelPresetCustomMenu::QelPresetCustomMenu(const QelRect& rect, int32_t tag)
    : QelCustomControl(rect, tag, nullptr, kQelKindCustom)
{
    for (Cell& cell : cells)
        cell = Cell{};
    // The base's own layout: the derived rebuilds are not reachable from here.
    QelPresetCustomMenu::updateLayout();
}

void QelPresetCustomMenu::setViewSize(const QelRect& newRect)
{
    // rect is stored before updateLayout, which reads it, and the base receives the same rect
    // afterwards.
    rect = newRect;
    updateLayout();
    QelCustomControl::setViewSize(newRect);
    redraw();
}

void QelPresetCustomMenu::updateLayout()
{
    // With a scroll bar, the track takes the right 16 pixels and the cells stop 3 pixels before
    // it.
    cellArea = rect;
    if (scrollbarEnabled) {
        trackRect = QelRect(rect.right - kTrackWidth, rect.top, rect.right, rect.bottom);
        thumbRect =
            QelRect(trackRect.left, trackRect.top, trackRect.left + kTrackWidth, trackRect.top + kInitialThumbHeight);
        cellArea.right = rect.right - kTrackWidth - kTrackGap;
    }
    cellHeight = 20;
    cellWidth = 200;
    cellInsetX = cellInsetY = 4.0;
    textOffsetX = 5.0;
    textOffsetY = -1.0;
    // Cells are 200 pixels wide unless the area is narrower; then one cell spans the area, at
    // least 1 pixel. A 630-pixel-wide area gives three columns; a 245-pixel-high area gives 12
    // rows of 20.
    if (cellArea.getWidth() < cellWidth)
        cellWidth = std::max(int32_t(cellArea.getWidth()), 1);
    columns = std::max(int32_t(cellArea.getWidth() / cellWidth), 1);
    visibleRows = std::max(int32_t(cellArea.getHeight() / cellHeight), 1);
    // Any layout change returns the list to the top before the cells are rebuilt.
    scrollPosition = scrollOffsetX = scrollOffsetY = 0.0;
    rebuildCells();
}

void QelPresetCustomMenu::rebuildCells()
{
    setCells(kCellSlots);
}

void QelPresetCustomMenu::setCells(int32_t count)
{
    // The count is capped one below the slot total. Slots past it get index -1, which ends the
    // loops in cellAt and draw.
    cellCount = std::clamp(count, 0, kCellSlots - 1);
    for (int32_t k = 0; k < kCellSlots; ++k)
        cells[k].index = k < cellCount ? k : -1;
    layoutCells();
    updateScrollbar();
    applyScrollPosition();
}

void QelPresetCustomMenu::layoutCells()
{
    // Cells fill column by column: 50 cells in 3 columns give 17 rows. A list shorter than the
    // visible rows gets visibleRows - 1 rows, so 10 cells with 12 visible rows all sit in a first
    // column of 11.
    rowsPerColumn = (cellCount + columns - 1) / columns;
    if (rowsPerColumn < visibleRows)
        rowsPerColumn = visibleRows - 1;
    for (int32_t k = 0; k < kCellSlots; ++k) {
        if (k >= cellCount || rowsPerColumn <= 0) {
            cells[k].rect = QelRect();
            continue;
        }
        // Slot 20 with 17 rows per column lands in column 1, row 3.
        const double x = cellArea.left + cellInsetX + double(k / rowsPerColumn) * cellWidth;
        const double y = cellArea.top + cellInsetY + double(k % rowsPerColumn) * cellHeight;
        cells[k].rect = QelRect(x, y, x + cellWidth, y + cellHeight);
    }
}

void QelPresetCustomMenu::updateScrollbar()
{
    const double trackHeight = trackRect.getHeight();
    // An empty grid of one visible row has no rows at all: the thumb then fills the track.
    const double shown = rowsPerColumn > 0 ? clamp01(double(visibleRows) / rowsPerColumn) : 1.0;
    // A 300-pixel track with 10 of 25 rows shown gives a 120-pixel thumb, 180 pixels of travel and
    // a scrollMin of -300 (15 hidden rows of 20). A list that fits gets a full thumb, no travel
    // and scrollMin 0.
    const double thumbHeight = trackHeight * shown;
    thumbRect = QelRect(trackRect.left, trackRect.top, trackRect.left + kTrackWidth, trackRect.top + thumbHeight);
    thumbTravel = std::fabs(trackHeight - thumbHeight);
    // Without a selection the position returns to the top.
    scrollPosition = selectedCell < 0 ? 0.0 : clamp01(scrollPosition);
    scrollMax = 0.0;
    scrollMin = std::min(double(visibleRows - rowsPerColumn) * cellHeight, 0.0);
}

void QelPresetCustomMenu::applyScrollPosition()
{
    // Offsets are never positive. With scrollMin -300, a position of 0.5 moves the cells 150
    // pixels up and the thumb 90 pixels down its 180-pixel travel.
    scrollPosition = clamp01(scrollPosition);
    const double height = thumbRect.getHeight();
    thumbRect.top = trackRect.top + scrollPosition * thumbTravel;
    thumbRect.bottom = thumbRect.top + height;
    scrollOffsetY = std::clamp(-(scrollMax - scrollMin) * scrollPosition, scrollMin, scrollMax);
}

QelRect QelPresetCustomMenu::movedCellRect(int32_t cell) const
{
    // Cell rects are stored unscrolled; the current offset is added at every hit test and draw.
    QelRect moved = cells[cell].rect;
    return moved.offset(scrollOffsetX, scrollOffsetY);
}

// Returns the slot under the point, not its entry index, and stops at the first unused slot.
int32_t QelPresetCustomMenu::cellAt(const QelPoint& where) const
{
    for (int32_t k = 0; k < cellCount && cells[k].index >= 0; ++k)
        if (rectContains(movedCellRect(k), where))
            return k;
    return -1;
}

int32_t QelPresetCustomMenu::selectedSlot() const
{
    // Maps the selected slot to its entry index, -1 without a valid selection.
    if (selectedCell < 0 || selectedCell >= cellCount)
        return -1;
    return cells[selectedCell].index;
}

void QelPresetCustomMenu::getCellText(int32_t index, char* out)
{
    // Placeholder text of the plain grid, with the same zero-padded number the preset columns use.
    std::snprintf(out, kCellTextSize, index < 10 ? "0%d. Cell txt" : "%d. Cell txt", index);
}

void QelPresetCustomMenu::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    context->setLineWidth(2.0);
    context->setFrameColor(kPanelFrame);
    context->setFillColor(kPanelFill);
    drawRoundedFrame(rect, kRoundedFilledAndStroked, context, kRadius);

    char text[kCellTextSize];
    context->setFont(gFontPresetBar);
    context->setFontColor(kGrey184);
    // Only cells overlapping the cell area vertically are drawn. The selected cell is then drawn
    // again on its fill colour, and the hover outline goes on top.
    for (int32_t k = 0; k < cellCount && cells[k].index >= 0; ++k) {
        QelRect cell = movedCellRect(k);
        if (!overlapsVertically(cell, cellArea))
            continue;
        getCellText(cells[k].index, text);
        fitTextToWidth(text, cellWidth);
        context->drawString(text, cell.offset(textOffsetX, textOffsetY), 0);
    }
    if (selectedCell >= 0 && selectedCell < cellCount) {
        QelRect cell = movedCellRect(selectedCell);
        if (overlapsVertically(cell, cellArea)) {
            context->setFillColor(selectionColor);
            drawRoundedFrame(cell, kRoundedFilled, context, kRadius);
            getCellText(cells[selectedCell].index, text);
            fitTextToWidth(text, cellWidth);
            context->setFontColor(kSelectedText);
            context->drawString(text, cell.offset(textOffsetX, textOffsetY), 0);
        }
    }
    if (hoverCell >= 0 && hoverCell < cellCount) {
        context->setFrameColor(kPanelFrame);
        drawRoundedFrame(movedCellRect(hoverCell), kRoundedStroked, context, kRadius);
    }
    // Inner shading along the top and bottom edges, fading inwards.
    context->setLineWidth(1.5);
    static const uint8_t kShadeAlpha[5] = {225, 175, 125, 75, 25};
    for (int32_t k = 0; k < 5; ++k) {
        context->setFrameColor(QelColor(0, 0, 0, kShadeAlpha[k]));
        context->drawLine(rect.left + 1, rect.top + 0.5 + k, rect.right - 1, rect.top + 0.5 + k);
        context->drawLine(rect.left + 1, rect.bottom - 0.5 - k, rect.right - 1, rect.bottom - 0.5 - k);
    }
    context->setLineWidth(2.0);
    context->setFrameColor(kGrey184);
    drawRoundedFrame(rect, kRoundedStroked, context, kRadius);
    if (scrollbarEnabled) {
        context->setFillColor(QelColor(0, 0, 0, 60));
        // The track is inset one pixel at the sides and two at the ends; the thumb brightens while
        // the pointer is on the bar.
        context->drawRect(QelRect(trackRect.left + 1, trackRect.top + 2, trackRect.right - 1, trackRect.bottom - 2), 1);
        const QelColor thumbColour(208, 224, 238, scrollbarHover ? 200 : 100);
        context->setFrameColor(thumbColour);
        context->setFillColor(thumbColour);
        drawRoundedFrame(QelRect(thumbRect.left + 3, thumbRect.top + 2, thumbRect.right - 3, thumbRect.bottom - 2),
                         kRoundedFilledAndStroked, context, kRadius);
    }
}

// Gives the position that centres the thumb on y. With a 300-pixel track from 0 and a 120-pixel
// thumb, y up to 60 gives 0, y from 240 gives 1, and y 150 gives 0.5.
double QelPresetCustomMenu::positionForThumbAt(double y) const
{
    const double h = thumbRect.getHeight() / 2.0;
    const double top = trackRect.top + h, bottom = trackRect.bottom - h;
    if (y <= top)
        return 0.0;
    if (y >= bottom)
        return 1.0;
    const double span = trackRect.getHeight() - 2.0 * h;
    return span > 0.0 ? (y - top) / span : 0.0;
}

int32_t QelPresetCustomMenu::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // Only the left button acts; other presses are swallowed without any change.
    if (!(buttons & kQelLeftButton))
        return kQelMouseHandled;
    clickedOutside = false;
    if (!rectContains(cellArea, where)) {
        // A plain press on the track starts a drag through onMouseMoved. With Control held, the
        // thumb jumps to centre on the press instead.
        if (rectContains(trackRect, where)) {
            dragLastY = where.y;
            if (!(buttons & kQelControl)) {
                downButtons = buttons;
                return onMouseMoved(where, buttons);
            }
            scrollPosition = positionForThumbAt(where.y);
            applyScrollPosition();
        } else {
            // A press outside both the cells and the track reports with clickedOutside set.
            clickedOutside = true;
            notifyValueChanged();
        }
    } else {
        // A press on a cell selects it and reports with value 0. A press in a gap between cells
        // reports with clickedOutside set and the selection unchanged.
        const int32_t cell = cellAt(where);
        if (cell >= 0) {
            selectedCell = cell;
            value = 0.0;
        } else {
            clickedOutside = true;
        }
        notifyValueChanged();
    }
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetCustomMenu::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    hoverCell = -1;
    // Away from the track and with no drag under way, only the hover cell changes; scrollbarHover
    // is cleared only when the pointer is over the cells.
    if (!rectContains(trackRect, where) && !draggingThumb) {
        if (rectContains(cellArea, where)) {
            hoverCell = cellAt(where);
            scrollbarHover = false;
        }
        redraw();
        return kQelMouseHandled;
    }
    scrollbarHover = true;
    // Dragging needs the left button held both at the press and now.
    if ((downButtons & kQelLeftButton) && (buttons & kQelLeftButton)) {
        const bool fine = (buttons & kQelShift) != 0;
        // dragLastY anchors the last applied move, and Shift scales a move by fineFactor. A move
        // past either end pins the position there and keeps the old anchor.
        const bool onThumb = dragLastY >= thumbRect.top && dragLastY <= thumbRect.bottom;
        if (onThumb || (draggingThumb && fine)) {
            draggingThumb = true;
            double dy = where.y - dragLastY;
            if (fine)
                dy *= fineFactor;
            // A thumb with no travel keeps the list at the top.
            if (thumbTravel <= 0.0) {
                scrollPosition = 0.0;
            } else {
                const double next = scrollPosition + dy / thumbTravel;
                if (next >= 0.0 && next <= 1.0) {
                    scrollPosition = next;
                    dragLastY = where.y;
                } else {
                    scrollPosition = next < 0.0 ? 0.0 : 1.0;
                }
            }
        } else {
            // A press on the track beside the thumb brings the thumb there, then drags it.
            draggingThumb = true;
            scrollPosition = positionForThumbAt(dragLastY);
            dragLastY = where.y;
        }
    }
    applyScrollPosition();
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetCustomMenu::onMouseUp(QelPoint&, QelButtonState&)
{
    // Releasing ends any thumb drag and forgets the pressed buttons, so later moves only update
    // hover.
    draggingThumb = false;
    downButtons = 0;
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetCustomMenu::onMouseExited(QelPoint&, QelButtonState&)
{
    // Leaving the control drops both hover looks.
    hoverCell = -1;
    scrollbarHover = false;
    redraw();
    return kQelMouseHandled;
}

// Shifts the offset just enough to bring the selected cell inside the area. A cell whose bottom is
// 30 pixels below the area moves the offset from -40 to -70; with a range of 300 the position
// becomes 70/300.
void QelPresetCustomMenu::scrollSelectedCellIntoView()
{
    if (selectedCell < 0 || selectedCell >= cellCount)
        return;
    const QelRect cell = movedCellRect(selectedCell);
    double offset = scrollOffsetY;
    if (cell.bottom > cellArea.bottom)
        offset -= cell.bottom - cellArea.bottom;
    if (cell.top < cellArea.top)
        offset += cellArea.top - cell.top;
    scrollOffsetY = std::clamp(offset, scrollMin, scrollMax);
    const double range = scrollMax - scrollMin;
    // A list that fits has no range: it stays at the top.
    scrollPosition = range > 0.0 ? clamp01(std::fabs(scrollOffsetY / range)) : 0.0;
    // The thumb follows the new position without the offset being derived again.
    const double height = thumbRect.getHeight();
    thumbRect.top = trackRect.top + scrollPosition * thumbTravel;
    thumbRect.bottom = thumbRect.top + height;
}

bool QelPresetCustomMenu::onWheel(QelPoint& where, const float& distance, QelButtonState& buttons)
{
    scrollbarHover = false;
    draggingThumb = false;
    const bool inCells = rectContains(cellArea, where);
    // With Shift over the cells, the wheel steps the selection: up to the previous cell, down to
    // the next, clamped to the list. From no selection, any step selects the first cell.
    if (inCells && (buttons & kQelShift)) {
        // Without cells there is nothing to step to.
        if (cellCount > 0) {
            int32_t next = selectedCell;
            if (distance > 0.1f)
                next -= 1;
            else if (distance < -0.1f)
                next += 1;
            selectedCell = std::clamp(next, 0, cellCount - 1);
            value = 0.0;
            clickedOutside = false;
            notifyValueChanged();
            scrollSelectedCellIntoView();
        }
    } else if ((inCells || rectContains(trackRect, where)) && scrollbarEnabled) {
        // Each step beyond ±0.1 moves the position toward the top for positive distances and
        // toward the end for negative ones.
        if (distance > 0.1f)
            scrollPosition -= kWheelStep;
        else if (distance < -0.1f)
            scrollPosition += kWheelStep;
        applyScrollPosition();
        scrollbarHover = true;
    }
    redraw();
    // The wheel is always reported as handled, even outside the cells and the track.
    return true;
}
