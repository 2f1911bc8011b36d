// Two-state button with a hover highlight: toggles like the plain one, remembers the press for its release.
#include "gui/controls/QelOnOffButtonWithBacklight.h"

#include "gui/controls/QelDrawBacklight.h"
#include "gui/controls/QelExchangeBitmap.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/engine/QelDrawContext.h"

// It has the same control kind as the plain on/off button and shares its toggle, wheel and drawing
// logic.
QelOnOffButtonWithBacklight::QelOnOffButtonWithBacklight(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
    : QelBaseControl(rect, tag, bitmap, kQelKindOnOffButton)
{}

void QelOnOffButtonWithBacklight::draw(QelDrawContext* context)
{
    QelOnOffBehaviour::drawTwoFrame(context, bitmap, rect, value);
    // The hover highlight is drawn after the frame, so it lies over the off or on image.
    if (hover)
        drawHoverBacklight(rect, context);
}

void QelOnOffButtonWithBacklight::setBitmap(QelBitmap* newBitmap)
{
    qelExchangeBitmap(bitmap, newBitmap, engineView);
}

int32_t QelOnOffButtonWithBacklight::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    const int32_t result = QelOnOffBehaviour::toggle(*this, value, buttons);
    // The pressed flag is set only when toggle handled a left press; other buttons leave both the
    // value and the flag untouched.
    if (result != kQelMouseNotHandled) {
        pressed = true;
        redraw();
    }
    return result;
}

int32_t QelOnOffButtonWithBacklight::onMouseUp(QelPoint&, QelButtonState&)
{
    // A release clears the pressed flag for any button, even when no press was recorded, and
    // always redraws.
    pressed = false;
    redraw();
    return kQelMouseHandled;
}

int32_t QelOnOffButtonWithBacklight::onMouseEntered(QelPoint&, QelButtonState&)
{
    // Entering and leaving redraw immediately so the highlight follows the mouse.
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t QelOnOffButtonWithBacklight::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redraw();
    return kQelMouseHandled;
}

bool QelOnOffButtonWithBacklight::onWheel(QelPoint&, const float& distance, QelButtonState&)
{
    // The redraw is unconditional because wheel reports the value even when a small turn changed
    // nothing.
    QelOnOffBehaviour::wheel(*this, value, distance);
    redraw();
    return true;
}
