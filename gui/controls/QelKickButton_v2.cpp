// Nudge button: press (1.0) and release (0.0) reported, press time from the tick clock, one step per wheel notch.
#include "gui/controls/QelKickButton_v2.h"

#include "gui/controls/QelControlClock.h"
#include "gui/controls/QelExchangeBitmap.h"
#include "platform/os/TickClock.h"

QelKickButton_v2::QelKickButton_v2(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
    : QelKickButton(rect, tag, bitmap), tickClock(&qelSystemControlClock())
{
    pressTime = lastRepeatTime = tickClock->nowMs();
}

void QelKickButton_v2::setTickClock(const Kelvorn::TickClock* clock)
{
    tickClock = clock != nullptr ? clock : &qelSystemControlClock();
}

void QelKickButton_v2::draw(QelDrawContext* context) { drawFrame(context, pressed ? 2 : 0); }

void QelKickButton_v2::setBitmap(QelBitmap* newBitmap) { qelExchangeBitmap(bitmap, newBitmap, engineView); }

int32_t QelKickButton_v2::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseIgnored;
    pressed = true;
    pressTime = lastRepeatTime = tickClock->nowMs();
    value = 1.0;
    speedFactor = 1.0;
    shiftHeld = (buttons & kQelShift) != 0;
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton_v2::onMouseUp(QelPoint&, QelButtonState&)
{
    shiftHeld = false;
    value = 0.0;
    pressed = false;
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton_v2::onMouseEntered(QelPoint&, QelButtonState&) { return kQelMouseHandled; }

int32_t QelKickButton_v2::onMouseExited(QelPoint&, QelButtonState&) { return kQelMouseHandled; }

bool QelKickButton_v2::onWheel(QelPoint&, const float&, QelButtonState& buttons)
{
    // The direction of the turn is not used: the button's own direction is its tag.
    speedFactor = (buttons & kQelControl) != 0 ? kControlSpeedFactor : 1.0;
    shiftHeld = (buttons & kQelShift) != 0;
    value = kWheelStepValue;
    notifyValueChanged();
    value = 0.0;
    redraw();
    return true;
}
