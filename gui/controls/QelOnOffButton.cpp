// Two-state button: toggle on a left press, on/off by wheel direction, off and on images from one bitmap.
#include "gui/controls/QelOnOffButton.h"

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelDrawContext.h"

namespace QelOnOffBehaviour {

int32_t toggle(QelBaseControl& control, double& value, QelButtonState buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    value = static_cast<int32_t>(value + 0.5) != 0 ? 0.0 : 1.0;
    control.notifyValueChanged();
    return kQelMouseIgnored;
}

void wheel(QelBaseControl& control, double& value, float distance)
{
    // Turning away (positive) switches off, turning towards (negative) switches on; small turns do nothing.
    if (value >= 0.5) {
        if (distance > 0.1f)
            value = 0.0;
    } else if (distance < -0.1f) {
        value = 1.0;
    }
    control.notifyValueChanged();
}

void drawTwoFrame(QelDrawContext* context, QelBitmap* bitmap, const QelRect& rect, double value)
{
    if (bitmap == nullptr)
        return;
    const double y = value >= 0.5 ? static_cast<double>(static_cast<int32_t>(bitmap->getHeight() * 0.5)) : 0.0;
    context->drawBitmap(bitmap, rect, QelPoint(0.0, y), 1.0f);
}

} // namespace QelOnOffBehaviour

QelOnOffButton::QelOnOffButton(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
    : QelBaseControl(rect, tag, bitmap, kQelKindOnOffButton)
{}

void QelOnOffButton::draw(QelDrawContext* context)
{
    QelOnOffBehaviour::drawTwoFrame(context, bitmap, rect, value);
}

int32_t QelOnOffButton::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    const int32_t result = QelOnOffBehaviour::toggle(*this, value, buttons);
    if (result != kQelMouseNotHandled)
        redraw();
    return result;
}

bool QelOnOffButton::onWheel(QelPoint&, const float& distance, QelButtonState&)
{
    QelOnOffBehaviour::wheel(*this, value, distance);
    redraw();
    return true;
}
