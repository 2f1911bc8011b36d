// Invisible knob: highlight under the mouse, Alt and double-click handling, note-row stepping, squared wheel.
#include "gui/controls/QelInvisibleKnob.h"

#include "gui/controls/QelDrawBacklight.h"
#include "gui/engine/QelDrawContext.h"

#include <algorithm>
#include <cmath>

namespace {

// A drag of 12.5 pixels reaches one row. With Shift, 0.4 rows per pixel needs 2.5 pixels.
constexpr double kNoteRowsPerPixel = 0.08;    // note stepping without Shift
constexpr double kFineNoteRowsPerPixel = 0.4; // with Shift: every row, faster
// Note values map to rows 0..59 as row / 59.
constexpr int32_t kLastNoteRow = 59;
constexpr double kBacklightRadius = 3.0;
const QelColor kHoverFill{0, 0, 0, 45};

} // namespace

// The knob has no bitmap of its own. Its drag range is replaced so that 230 pixels span the whole
// range.
QelInvisibleKnob::QelInvisibleKnob(const QelRect& rect, int32_t tag) : QelAnimKnob(rect, tag, nullptr, 0, 1)
{
    dragRange = kInvisibleDragRange;
}

void QelInvisibleKnob::setValue(double newValue)
{
    // Outside values are dropped while a gesture is being edited, so the knob follows only the
    // mouse; an unchanged value skips the redraw.
    if (editing || newValue == value)
        return;
    QelAnimKnob::setValue(newValue);
    redrawKnob();
}

void QelInvisibleKnob::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    if (bitmap != nullptr)
        context->drawBitmap(bitmap, rect, QelPoint(), 1.0f);
    if (backlightEnabled && (hover || dragging)) {
        context->setFillColor(kHoverFill);
        drawBacklight(rect, context, kBacklightRadius);
    }
}

int32_t QelInvisibleKnob::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // Gesture flags are cleared on every press, before the button test, so a new press never
    // carries a stale reset or double click.
    resetDone = false;
    doubleClicked = false;
    wheelUsed = false;
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    direction = 1.0;
    if ((buttons & kQelAlt) != 0 && altResets) {
        resetDone = true;
        resetToDefault();
        dragging = false;
        return kQelMouseIgnored;
    }
    if ((buttons & kQelDoubleClick) != 0) {
        // The editor opens its text entry or note menu.
        doubleClicked = true;
        // The double click is reported without opening an edit.
        notifyValueChanged();
        redrawKnob();
        return kQelMouseIgnored;
    }
    beginEdit();
    startDrag(where, buttons);
    dragging = true;
    shiftHeld = (buttons & kQelShift) != 0;
    if (notifyOnPress)
        notifyValueChanged();
    return kQelMouseHandled;
}

int32_t QelInvisibleKnob::noteStepMove(const QelPoint& where, QelButtonState buttons, double delta)
{
    const bool everyRow = (buttons & kQelShift) != 0;
    // Steps truncate toward zero: delta 30 gives trunc(2.4) = 2 rows, delta -30 gives -2, and with
    // Shift trunc(12) = 12.
    const int32_t steps = static_cast<int32_t>((everyRow ? kFineNoteRowsPerPixel : kNoteRowsPerPixel) * delta);
    if (steps == 0)
        return kQelMouseHandled; // the start point stays until a whole row is reached
    // Once a step is taken the origin moves to the mouse, so the remainder is dropped: 5 of the 30
    // pixels in the example above.
    startPoint = where;
    // The current row is the value rounded to a row: 0.5 gives trunc(29.5 + 0.5) = 30.
    int32_t row = static_cast<int32_t>(kLastNoteRow * value + 0.5) + steps;
    // The list is limited to the smaller of the two row counts. Without a table, no row is
    // skipped.
    const int32_t count = noteTable != nullptr ? std::min(noteRowCount, kNoteRowCount) : 0;
    if (!everyRow && count > 0) {
        // Only rows of the short list can be reached.
        if (steps > 0) {
            // Upward, disabled rows are skipped; std::max keeps the index from going negative.
            while (row < count && (*noteTable)[static_cast<size_t>(std::max(row, 0))].enabled == 0)
                ++row;
        } else {
            // Downward the search can stop at -1 when no enabled row lies below; the clamp then
            // gives row 0.
            while (row >= 0 && row < count && (*noteTable)[static_cast<size_t>(row)].enabled == 0)
                --row;
        }
        // Past the list's end the last listed row is taken, enabled or not.
        if (row >= count)
            row = count - 1;
    }
    // With Shift only this clamp applies, so every row 0..59 is reachable.
    row = std::clamp(row, 0, kLastNoteRow);
    value = row / static_cast<double>(kLastNoteRow);
    notifyValueChanged();
    redrawKnob();
    return kQelMouseHandled;
}

int32_t QelInvisibleKnob::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0) {
        dragging = false;
        return kQelMouseNotHandled;
    }
    dragging = true;
    wheelUsed = false;
    shiftHeld = (buttons & kQelShift) != 0;
    // Moving right or up increases the value: 10 pixels right and 5 down give delta 5.
    const double delta = (where.x - startPoint.x) + (startPoint.y - where.y);
    direction = delta < 0.0 ? -1.0 : 1.0;
    if (noteStepMode)
        return noteStepMove(where, buttons, delta);
    // Without note stepping, the drag is left to QelAnimKnob's continuous handling.
    return QelAnimKnob::onMouseMoved(where, buttons);
}

int32_t QelInvisibleKnob::onMouseUp(QelPoint&, QelButtonState&)
{
    dragging = false;
    wheelUsed = false;
    shiftHeld = false;
    resetDone = false;
    doubleClicked = false;
    endEdit();
    return kQelMouseHandled;
}

int32_t QelInvisibleKnob::onMouseEntered(QelPoint&, QelButtonState&)
{
    hover = true;
    redrawKnob();
    return kQelMouseHandled;
}

int32_t QelInvisibleKnob::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redrawKnob();
    return kQelMouseHandled;
}

bool QelInvisibleKnob::onWheel(QelPoint&, const float& distance, QelButtonState& buttons)
{
    dragging = false;
    wheelUsed = true;
    resetDone = false;
    doubleClicked = false;
    // With Ctrl or Alt held and the matching option on, the wheel is swallowed without a change.
    if (((buttons & kQelControl) != 0 && ignoreControlWheel) || ((buttons & kQelAlt) != 0 && altResets))
        return true;
    const double d = distance;
    // The distance is squared by default: 2 gives 4 steps. Below one step the max raises it to 1,
    // so 0.5 still moves one step.
    const double m = linearWheel ? std::fabs(d) : d * d;
    direction = d > 0.0 ? 1.0 : -1.0;
    const double step = wheelStep * ((buttons & kQelShift) != 0 ? fineWheelFactor : 1.0);
    // With wheelStep 0.01, distance 3 and no Shift, 0.01 x 9 = 0.09 is added, then clamped to
    // 0..1.
    value = std::clamp(value + std::max(1.0, m) * direction * step, 0.0, 1.0);
    shiftHeld = (buttons & kQelShift) != 0;
    beginEdit();
    notifyValueChanged();
    endEdit();
    redrawKnob();
    return true;
}
