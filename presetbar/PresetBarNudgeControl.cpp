// Previous / next arrows of the preset strip.
#include "presetbar/PresetBarNudgeControl.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"

#include <cmath>

using namespace presetbar_colors;

namespace {

// Arrow pointing away from the centre: tip at the outer edge on the middle line, the head's base 60 % of the
// box width from the tip, the shaft to 90 % at 25 % .. 75 % of the height. direction -1 left, +1 right.
void makeArrow(const QelRect& box, double direction, QelPoint* out)
{
    // Example with a box from x 0 to 12 and direction +1: the tip is at 12, the head at 12 - 7.2 =
    // 4.8 and the tail at 12 - 10.8 = 1.2.
    const double w = box.getWidth(), h = box.getHeight();
    const double tip = direction < 0 ? box.left : box.right;
    const double head = tip - direction * 0.6 * w;
    const double tail = tip - direction * 0.9 * w;
    const double mid = box.top + h / 2.0, upper = box.top + 0.25 * h, lower = box.top + 0.75 * h;
    out[0] = QelPoint(tip, mid);
    out[1] = QelPoint(head, box.top);
    out[2] = QelPoint(head, upper);
    out[3] = QelPoint(tail, upper);
    out[4] = QelPoint(tail, lower);
    out[5] = QelPoint(head, lower);
    out[6] = QelPoint(head, box.bottom);
    // Repeating the tip closes the outline.
    out[7] = QelPoint(tip, mid);
}

} // namespace

PresetBarNudgeControl::PresetBarNudgeControl(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
    placeGeometry();
}

// The halves are fixed 20 x 20 squares on each side of the floored centre, whatever the rect's
// size.
void PresetBarNudgeControl::placeGeometry()
{
    const double cx = std::floor(rect.left + rect.getWidth() / 2.0);
    const double cy = std::floor(rect.top + rect.getHeight() / 2.0);
    leftHalf = QelRect(cx - 20, cy - 10, cx, cy + 10);
    rightHalf = QelRect(cx, cy - 10, cx + 20, cy + 10);
    // Each half shrinks by 20 % of its width and 18 % of its height and moves 1 pixel outwards.
    const double dx = 0.2 * leftHalf.getWidth(), dy = 0.18 * leftHalf.getHeight();
    leftArrowBox = QelRect(leftHalf.left + dx - 1, leftHalf.top + dy, leftHalf.right - dx - 1, leftHalf.bottom - dy);
    rightArrowBox =
        QelRect(rightHalf.left + dx + 1, rightHalf.top + dy, rightHalf.right - dx + 1, rightHalf.bottom - dy);
    makeArrow(leftArrowBox, -1.0, leftArrow);
    makeArrow(rightArrowBox, 1.0, rightArrow);
}

void PresetBarNudgeControl::setViewSize(const QelRect& newRect)
{
    PresetBarBasicControl::setViewSize(newRect);
    placeGeometry();
}

void PresetBarNudgeControl::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    context->setLineWidth(1.2);
    context->setFrameColor(leftPressed ? kArrowPressed : kArrow);
    context->setFillColor(leftHover ? kArrowHover : kArrow);
    context->drawPolygon(leftArrow, kArrowPoints, kRoundedFilledAndStroked);
    context->setFrameColor(rightPressed ? kArrowPressed : kArrow);
    context->setFillColor(rightHover ? kArrowHover : kArrow);
    context->drawPolygon(rightArrow, kArrowPoints, kRoundedFilledAndStroked);
}

int32_t PresetBarNudgeControl::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // Other buttons are swallowed without any change.
    if (!(buttons & (kQelLeftButton | kQelDoubleClick)))
        return kQelMouseHandled;
    // The flash countdown starts here, and the idle tick counts it down.
    flashCountdown = kFlashTicks;
    leftPressed = rightPressed = false;
    if (rectContains(leftHalf, where)) {
        leftPressed = true;
        setValue(0.0);
    }
    // This check runs second, so a point that both halves contain ends as the right arrow (1.0).
    if (rectContains(rightHalf, where)) {
        leftPressed = false;
        rightPressed = true;
        setValue(1.0);
    }
    redraw();
    // Outside both halves the previous value is reported again.
    notifyValueChanged();
    return kQelMouseHandled;
}

// Hover is recomputed per half, so only the arrow under the pointer lights.
void PresetBarNudgeControl::updateHover(const QelPoint& where)
{
    leftHover = rectContains(leftHalf, where);
    rightHover = rectContains(rightHalf, where);
    redraw();
}

int32_t PresetBarNudgeControl::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    PresetBarBasicControl::onMouseMoved(where, buttons);
    updateHover(where);
    return kQelMouseHandled;
}

int32_t PresetBarNudgeControl::onMouseEntered(QelPoint& where, QelButtonState& buttons)
{
    PresetBarBasicControl::onMouseEntered(where, buttons);
    updateHover(where);
    return kQelMouseHandled;
}

int32_t PresetBarNudgeControl::onMouseUp(QelPoint& where, QelButtonState& buttons)
{
    PresetBarBasicControl::onMouseUp(where, buttons);
    // Releasing the button clears the pressed look of both arrows.
    leftPressed = rightPressed = false;
    redraw();
    return kQelMouseHandled;
}

int32_t PresetBarNudgeControl::onMouseExited(QelPoint& where, QelButtonState& buttons)
{
    PresetBarBasicControl::onMouseExited(where, buttons);
    // Leaving the control clears every pressed and hover state, so no arrow stays lit.
    leftPressed = rightPressed = leftHover = rightHover = false;
    redraw();
    return kQelMouseHandled;
}
