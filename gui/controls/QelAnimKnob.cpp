// Filmstrip knob: drag with a rate that follows Shift without jumps, modifier resets, wheel steps.
#include "gui/controls/QelAnimKnob.h"

#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineView.h"
#include "parameters/ParameterTable.h"

namespace {

// The mix (id 36) steps in twentieths whatever its step count.
constexpr int32_t kTwentiethsTag = 36;
constexpr double kTwentieths = 20.0;
// Steps of a continuous parameter for the wheel.
constexpr double kContinuousSteps = 1000.0;

} // namespace

// The base constructor has already stored the rectangle, so the frame layout can use the control's
// width and height, and the tag is set before the wheel steps are derived from its step count.
QelAnimKnob::QelAnimKnob(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t frameCount, int32_t columns)
    : QelBaseControl(rect, tag, bitmap, kQelKindAnimKnob)
{
    setFilmstrip(frameCount, columns);
    deriveWheelSteps();
}

void QelAnimKnob::setFilmstrip(int32_t frameCount, int32_t columns)
{
    strip = QelFilmstrip::layout(bitmap, frameCount, columns, static_cast<int32_t>(rect.getWidth()),
                                 static_cast<int32_t>(rect.getHeight()));
}

void QelAnimKnob::deriveWheelSteps()
{
    const int32_t steps = getParameterStepCount(tag);
    // A step count of 0 or less counts as a continuous parameter. Example: 5 steps give a wheel
    // step of 0.2, and a continuous one gives 0.001.
    const double n = steps > 0 ? steps : kContinuousSteps;
    wheelStep = 1.0 / n;
    fineWheelFactor = 1.0;
    // Example for the mix with 100 steps: a notch moves 1/20 = 0.05, and the Shift factor 20/100 =
    // 0.2 makes a Shift notch 0.01, one of its own steps.
    if (tag == kTwentiethsTag) {
        wheelStep = 1.0 / kTwentieths;
        fineWheelFactor = kTwentieths / n;
    }
}

QelPoint QelAnimKnob::currentFrameOffset() const
{
    // A negative value shows the frame at the default point instead of asking the filmstrip.
    if (value < 0.0)
        return {};
    return strip.offsetOf(strip.frameOf(value));
}

void QelAnimKnob::draw(QelDrawContext* context)
{
    if (bitmap == nullptr || context == nullptr)
        return;
    context->drawBitmap(bitmap, rect, currentFrameOffset(), 1.0f);
}

void QelAnimKnob::redrawKnob()
{
    if (engineView != nullptr)
        engineView->invalidate();
}

void QelAnimKnob::startDrag(const QelPoint& where, QelButtonState buttons)
{
    // The value, modifiers and pointer at press time are the baseline that dragValue measures
    // every later move from.
    startValue = value;
    startButtons = buttons;
    activeRange = (buttons & kQelShift) != 0 ? fineRange : dragRange;
    valuePerPixel = 1.0 / activeRange;
    startPoint = where;
}

double QelAnimKnob::dragValue(const QelPoint& where, QelButtonState buttons)
{
    // Right and up raise the value.
    const double delta = (where.x - startPoint.x) + (startPoint.y - where.y);
    // Example: 100 pixels into a drag at 1/300 per pixel, pressing Shift (1/1500) adds (1/300 -
    // 1/1500) x 100 = 0.267 to startValue, so the sum stays 0.333 above the old baseline.
    if (buttons != startButtons) {
        // Rebase so the value stays where it is when the rate changes.
        const double newPerPixel = 1.0 / ((buttons & kQelShift) != 0 ? fineRange : dragRange);
        startValue += (valuePerPixel - newPerPixel) * delta;
        valuePerPixel = newPerPixel;
        startButtons = buttons;
    }
    // Only the result is clamped, not startValue, so after overshooting past 1 the pointer must
    // travel back the same distance before the value leaves 1.
    return qelLimitUnit(startValue + delta * valuePerPixel);
}

int32_t QelAnimKnob::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    // Control, Alt or a double click resets instead of dragging; resetToDefault brackets its own
    // edit, so none is opened here.
    if ((buttons & (kQelControl | kQelAlt | kQelDoubleClick)) != 0) {
        resetToDefault();
        return kQelMouseIgnored;
    }
    beginEdit();
    startDrag(where, buttons);
    // With the press point as the move, delta is 0, so the value is clamped and reported at once,
    // inside the edit just opened.
    return onMouseMoved(where, buttons);
}

int32_t QelAnimKnob::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    value = dragValue(where, buttons);
    notifyValueChanged();
    redrawKnob();
    return kQelMouseHandled;
}

int32_t QelAnimKnob::onMouseUp(QelPoint&, QelButtonState&)
{
    // The edit is closed on any release, whatever the buttons.
    endEdit();
    return kQelMouseHandled;
}

void QelAnimKnob::wheelTurn(float distance, QelButtonState buttons)
{
    // Beyond ±0.1 a turn counts as one whole notch; a smaller distance such as 0.05 steps by 0.05
    // of a step.
    double d = distance;
    if (distance > 0.1f)
        d = 1.0;
    else if (distance < -0.1f)
        d = -1.0;
    const double step = wheelStep * ((buttons & kQelShift) != 0 ? fineWheelFactor : 1.0);
    beginEdit();
    value = qelLimitUnit(value + d * step);
    notifyValueChanged();
    endEdit();
    redrawKnob();
}

bool QelAnimKnob::onWheel(QelPoint&, const float& distance, QelButtonState& buttons)
{
    wheelTurn(distance, buttons);
    return true;
}

void QelAnimKnob::setDragRange(double pixels)
{
    dragRange = pixels;
}

void QelAnimKnob::setFineFactor(double factor)
{
    // The fine range comes from dragRange at the time of the call; a later setDragRange leaves it
    // as it is. Example: 300 pixels and factor 5 give 1500.
    fineRange = factor > 0.0 ? dragRange / factor : kDefaultFineRange;
}

void QelAnimKnob::setWheelStep(double step)
{
    wheelStep = step;
}

void QelAnimKnob::setWheelFineStep(double factor)
{
    fineWheelFactor = factor;
}
