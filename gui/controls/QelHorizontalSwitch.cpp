// Horizontal switch: the position under the mouse, following drags; wheel steps snap to positions.
#include "gui/controls/QelHorizontalSwitch.h"

#include "gui/engine/QelDrawContext.h"

QelHorizontalSwitch::QelHorizontalSwitch(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t positions)
    : QelBaseControl(rect, tag, bitmap, kQelKindHorizontalSwitch), positions(positions < 2 ? 2 : positions)
{}

int32_t QelHorizontalSwitch::positionOf(double v) const
{
    return static_cast<int32_t>((positions - 1) * qelLimitUnit(v) + 0.5);
}

int32_t QelHorizontalSwitch::positionAt(double x) const
{
    // segmentWidth stays 0 until the first press measures it; the negated test also turns away
    // NaN.
    if (!(segmentWidth > 0.0))
        return 0;
    // This truncates toward zero and has no upper bound. A position past the right end, or a
    // negative one more than a segment to the left, is brought back by onMouseMoved's
    // qelLimitUnit.
    return static_cast<int32_t>((x - rect.left) / segmentWidth);
}

bool QelHorizontalSwitch::openPress(QelButtonState buttons, int32_t& result)
{
    if ((buttons & kQelLeftButton) == 0) {
        result = kQelMouseNotHandled;
        return false;
    }
    if ((buttons & (kQelControl | kQelAlt)) != 0) {
        resetToDefault();
        result = kQelMouseIgnored;
        return false;
    }
    // The width is truncated to whole pixels: a 100.7 pixel switch with 3 positions gets 100 / 3 =
    // 33.33 pixels per segment. It is measured again at every press, so a changed rect takes
    // effect at the next press.
    segmentWidth = static_cast<double>(static_cast<int32_t>(rect.getWidth())) / positions;
    beginEdit();
    return true;
}

void QelHorizontalSwitch::draw(QelDrawContext* context)
{
    if (bitmap == nullptr)
        return;
    // Positions are stacked vertically in the bitmap, each the control's height in whole pixels:
    // position 2 of a control 20.5 high reads from y = 40.
    const double y = static_cast<double>(positionOf(value)) * static_cast<int32_t>(rect.getHeight());
    context->drawBitmap(bitmap, rect, QelPoint(0.0, y), 1.0f);
}

int32_t QelHorizontalSwitch::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    int32_t result = kQelMouseHandled;
    if (!openPress(buttons, result))
        return result;
    // The press selects the position under the mouse at once, by the same path as a drag.
    return onMouseMoved(where, buttons);
}

int32_t QelHorizontalSwitch::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    // With 3 positions, the mouse in segment 1 gives 1 / 2 = 0.5.
    value = qelLimitUnit(static_cast<double>(positionAt(where.x)) / (positions - 1));
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelHorizontalSwitch::onMouseUp(QelPoint&, QelButtonState&)
{
    endEdit();
    return kQelMouseHandled;
}

bool QelHorizontalSwitch::onWheel(QelPoint&, const float& distance, QelButtonState&)
{
    beginEdit();
    const double step = 1.0 / (positions - 1);
    double v = value;
    if (distance > 0.1f)
        v += step;
    else if (distance < -0.1f)
        v -= step;
    // The stepped value snaps to the nearest position, so an off-grid value lands on one.
    // Distances within ±0.1 keep the value but still report it.
    value = static_cast<double>(positionOf(v)) / (positions - 1);
    notifyValueChanged();
    endEdit();
    redraw();
    return true;
}
