// Demo filmstrip control: frame by value, value by pointer height or wheel steps of a tenth.
#include "tools/kitdemo/DemoFilmstrip.h"

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelDrawContext.h"

#include <algorithm>
#include <cmath>

namespace Kelvorn::kitdemo {

// At least one frame, so draw() never divides by zero.
DemoFilmstrip::DemoFilmstrip(const QelRect& rect, int32_t tag, QelBitmap* strip, int32_t frameCount)
    : QelBaseControl(rect, tag, strip, kQelKindAnimKnob), frameCount(std::max(1, frameCount))
{}

int32_t DemoFilmstrip::getFrameIndex() const
{
    // Rounds to the nearest frame: value 0.5 with 11 frames gives 0.5 * 10 + 0.5 = 5.5, which
    // truncates to frame 5.
    return static_cast<int32_t>(value * (frameCount - 1) + 0.5);
}

void DemoFilmstrip::draw(QelDrawContext* context)
{
    if (bitmap == nullptr)
        return;
    // A strip 330 high with 11 frames gives frames 30 high, so frame 5 starts at 150.
    const double frameHeight = bitmap->getHeight() / frameCount;
    context->drawBitmap(bitmap, rect, QelPoint(0.0, frameHeight * getFrameIndex()), 1.0f);
}

void DemoFilmstrip::followPointer(const QelPoint& where)
{
    // Top 75, height 30, pointer at y 90 gives 1 - 15 / 30 = 0.5. A control with no height counts
    // as height 1.
    const double height = rect.getHeight() > 0.0 ? rect.getHeight() : 1.0;
    setValue(std::clamp(1.0 - (where.y - rect.top) / height, 0.0, 1.0));
    notifyValueChanged();
}

int32_t DemoFilmstrip::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    dragging = true;
    followPointer(where);
    return kQelMouseHandled;
}

int32_t DemoFilmstrip::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    // Moves without the left button keep the value but still report the event as handled.
    if (dragging && (buttons & kQelLeftButton) != 0)
        followPointer(where);
    return kQelMouseHandled;
}

int32_t DemoFilmstrip::onMouseUp(QelPoint&, QelButtonState&)
{
    dragging = false;
    return kQelMouseHandled;
}

bool DemoFilmstrip::onWheel(QelPoint&, const float& distance, QelButtonState&)
{
    // A wheel distance of 1 moves the value by a tenth.
    setValue(value + 0.1 * distance);
    notifyValueChanged();
    return true;
}

} // namespace Kelvorn::kitdemo
