// Hot-spot button: press 1.0 (speed 100 with Ctrl), release 0.0, a wheel notch 0.5, highlight under the mouse.
#include "gui/controls/QelKickButtonWithBacklight.h"

#include "gui/controls/QelDrawBacklight.h"
#include "gui/controls/QelExchangeBitmap.h"
#include "gui/engine/QelDrawContext.h"

namespace {

// A wheel notch reports half a press: the owner tells it from a click.
constexpr double kWheelValue = 0.5;

} // namespace

// No bitmap is passed at construction, so draw shows only the highlight until setBitmap supplies
// an image.
QelKickButtonWithBacklight::QelKickButtonWithBacklight(const QelRect& rect, int32_t tag)
    : QelKickButton(rect, tag, nullptr)
{}

void QelKickButtonWithBacklight::draw(QelDrawContext* context)
{
    // While pressed, the source is shifted down by frameHeight so the lower frame is shown: with
    // frameHeight 20 the image is read from y 20, otherwise from y 0.
    if (bitmap != nullptr)
        context->drawBitmap(bitmap, rect, QelPoint(0.0, pressed ? static_cast<double>(frameHeight) : 0.0), 1.0f);
    // The highlight is drawn after the image so it lies on top, and only while both the enable
    // flag and the hover flag are set.
    if (backlightEnabled && hover)
        drawHoverBacklight(rect, context);
}

void QelKickButtonWithBacklight::setBitmap(QelBitmap* newBitmap)
{
    qelExchangeBitmap(bitmap, newBitmap, engineView);
}

int32_t QelKickButtonWithBacklight::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    // Only the left button starts a press; any other button is ignored without touching the press
    // state.
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseIgnored;
    return repeatPress(buttons, speedFactor, shiftHeld, kControlSpeedFactor);
}

int32_t QelKickButtonWithBacklight::onMouseUp(QelPoint&, QelButtonState&)
{
    // The release is reported for any button, and the Shift state is handed on as the press left
    // it.
    return repeatRelease(shiftHeld);
}

int32_t QelKickButtonWithBacklight::onMouseEntered(QelPoint&, QelButtonState&)
{
    // The redraw is needed so the highlight appears at once rather than at the next unrelated
    // repaint.
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t QelKickButtonWithBacklight::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redraw();
    return kQelMouseHandled;
}

bool QelKickButtonWithBacklight::onWheel(QelPoint&, const float&, QelButtonState& buttons)
{
    // The wheel is reported as handled whatever the buttons are, and a notch is never treated as a
    // full press.
    repeatWheel(buttons, speedFactor, shiftHeld, kWheelValue);
    return true;
}
