// Nudge button: press (1.0) and release (0.0) reported, press time from the tick clock, one step per wheel notch.
#include "gui/controls/QelKickButton_v2.h"

#include "gui/controls/QelExchangeBitmap.h"
#include "gui/engine/QelEngineServices.h"

QelKickButton_v2::QelKickButton_v2(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
    : QelKickButton(rect, tag, bitmap), tickClock(&qelSystemTickClock())
{
    pressTime = lastRepeatTime = tickClock->nowMs();
}

void QelKickButton_v2::setTickClock(const QelTickClock* clock)
{
    tickClock = clock != nullptr ? clock : &qelSystemTickClock();
}

void QelKickButton_v2::draw(QelDrawContext* context)
{
    drawFrame(context, pressed ? 2 : 0);
}

void QelKickButton_v2::setBitmap(QelBitmap* newBitmap)
{
    qelExchangeBitmap(bitmap, newBitmap, engineView);
}

int32_t QelKickButton_v2::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseIgnored;
    pressTime = lastRepeatTime = tickClock->nowMs();
    // A press is always a plain step: Ctrl does not speed up a nudge.
    return repeatPress(buttons, speedFactor, shiftHeld, 1.0);
}

int32_t QelKickButton_v2::onMouseUp(QelPoint&, QelButtonState&)
{
    return repeatRelease(shiftHeld);
}

int32_t QelKickButton_v2::onMouseEntered(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}

int32_t QelKickButton_v2::onMouseExited(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}

bool QelKickButton_v2::onWheel(QelPoint&, const float&, QelButtonState& buttons)
{
    repeatWheel(buttons, speedFactor, shiftHeld, kWheelStepValue);
    return true;
}
