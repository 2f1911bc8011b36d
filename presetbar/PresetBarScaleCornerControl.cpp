// The zoom grip in the bottom-right corner.
#include "presetbar/PresetBarScaleCornerControl.h"

#include "gui/engine/QelDrawContext.h"

// Shades the lower-right half of the control's rectangle, below its bottom-left to top-right
// diagonal, and draws the grip lines over it in translucent white.
void PresetBarScaleCornerControl::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    context->setLineWidth(1.0);
    const QelColor shade(0, 0, 0, 50);
    context->setFillColor(shade);
    context->setFrameColor(shade);
    const QelPoint triangle[4] = {QelPoint(l, b), QelPoint(r, b), QelPoint(r, t), QelPoint(l, b)};
    context->drawPolygon(triangle, 4, 1);
    context->setLineWidth(2.0);
    const QelColor grip(255, 255, 255, 100);
    context->setFillColor(grip);
    context->setFrameColor(grip);
    // Six grip lines for k = 0 to 5, each moved 4 px inward. For example, k = 2 runs from (l+8, b)
    // to (r, t+8). They run parallel to the shaded diagonal only when the rectangle is square.
    for (int32_t k = 0; k <= 5; ++k)
        context->drawLine(l + 4.0 * k, b, r, t + 4.0 * k);
}

// These overrides stop the inherited zoom button's press handling from running: no menu toggle, no
// reset and no flash happen here.
int32_t PresetBarScaleCornerControl::onMouseDown(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
int32_t PresetBarScaleCornerControl::onMouseMoved(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
int32_t PresetBarScaleCornerControl::onMouseUp(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
// Swallows the wheel without touching zoom, unlike the inherited button, which steps the zoom on
// each notch.
bool PresetBarScaleCornerControl::onWheel(QelPoint&, const float&, QelButtonState&)
{
    return true;
}
