// Momentary button: press reports 1.0, release returns to 0.0 silently; hover picks the middle frame.
#include "gui/controls/QelKickButton.h"

#include "gui/engine/QelDrawContext.h"

QelKickButton::QelKickButton(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
    : QelBaseControl(rect, tag, bitmap, kQelKindKickButton), frameHeight(static_cast<int32_t>(rect.getHeight()))
{
    value = 0.0;
}

void QelKickButton::drawFrame(QelDrawContext* context, int32_t frame)
{
    if (bitmap != nullptr)
        context->drawBitmap(bitmap, rect, QelPoint(0.0, static_cast<double>(frame) * frameHeight), 1.0f);
}

void QelKickButton::draw(QelDrawContext* context)
{
    // Pressed wins over hovered.
    drawFrame(context, pressed ? 2 : (hover ? 1 : 0));
}

int32_t QelKickButton::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseIgnored;
    pressed = true;
    value = 1.0;
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton::onMouseUp(QelPoint&, QelButtonState&)
{
    // Nothing is reported here: the listener last saw 1.0 while the value is already 0.0.
    value = 0.0;
    pressed = false;
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton::onMouseEntered(QelPoint&, QelButtonState&)
{
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton::repeatPress(QelButtonState buttons, double& speedFactor, bool& shiftHeld, double controlSpeed)
{
    // Unlike onMouseDown, no button is tested here; the caller decides.
    pressed = true;
    value = 1.0;
    shiftHeld = (buttons & kQelShift) != 0;
    // Ctrl selects the caller's controlSpeed; otherwise the factor is 1.0.
    speedFactor = (buttons & kQelControl) != 0 ? controlSpeed : 1.0;
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButton::repeatRelease(bool& shiftHeld)
{
    shiftHeld = false;
    value = 0.0;
    pressed = false;
    // Unlike onMouseUp, this release is reported, with value 0.0.
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

void QelKickButton::repeatWheel(QelButtonState buttons, double& speedFactor, bool& shiftHeld, double wheelValue)
{
    // The wheel takes kControlSpeedFactor (100) with Ctrl, not a caller's controlSpeed.
    speedFactor = (buttons & kQelControl) != 0 ? kControlSpeedFactor : 1.0;
    shiftHeld = (buttons & kQelShift) != 0;
    value = wheelValue;
    notifyValueChanged();
    // pressed is untouched, so the redraw shows the normal or hovered frame.
    value = 0.0;
    redraw();
}
