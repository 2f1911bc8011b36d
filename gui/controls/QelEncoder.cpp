// Endless encoder: drags and wheel turns become turns for the editor; the drawn frame advances and wraps.
#include "gui/controls/QelEncoder.h"

#include "gui/engine/QelDrawContext.h"

#include <algorithm>
#include <cmath>

namespace {

// Wheel distance 3 becomes 3^1.2 ≈ 3.74; any distance under 1 counts as 1.
constexpr double kWheelExponent = 1.2;   // a fast wheel turns more than in proportion
constexpr double kWheelShownPart = 0.25; // a wheel turn draws a quarter of what it reports

} // namespace

QelEncoder::QelEncoder(QelViewContainer* container, const QelRect& rect, const QelRect& backlightRect, int32_t tag,
                       int32_t editTag, QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset,
                       double boxHeight)
    : QelEditBoxAnimKnobWithStateBacklight(DeferAttach{}, container, rect, backlightRect, tag, editTag, bitmap,
                                           frameCount, columns, boxOffset, boxHeight)
{
    // The encoder starts at zero and resets to zero: it reports turns, not a position.
    value = 0.0;
    setDefaultValue(0.0);
    deriveWheelSteps();
    dragRange = kDefaultDragRange;
    fineRange = kDefaultFineRange;
    setFilmstrip(frameCount, columns);
    // Attached last, once the filmstrip and ranges are set.
    attach();
}

int32_t QelEncoder::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // The flags are cleared on every press, so the listener sees only what this press asks for.
    displayTurn = 0.0;
    resetRequested = false;
    boxClicked = false;
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    shiftHeld = (buttons & kQelShift) != 0;
    if (insideBox(where) && boxClickEdits && valueBox != nullptr) {
        // Unlike the base knob, no focus is taken here; the listener is told that the box was
        // clicked.
        boxClicked = true;
        notifyValueChanged();
        return kQelMouseIgnored;
    }
    // Unlike the base knob, Control also asks for a reset here.
    if ((buttons & (kQelControl | kQelAlt | kQelDoubleClick)) != 0) {
        resetRequested = true;
        notifyValueChanged();
        return kQelMouseIgnored;
    }
    activeRange = dragRange;
    valuePerPixel = 1.0 / dragRange;
    // The drag counts from the press point.
    startPoint = where;
    return kQelMouseHandled;
}

int32_t QelEncoder::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    resetRequested = false;
    boxClicked = false;
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    // Each move counts from the previous one, in single precision as the kit delivers it.
    float d = static_cast<float>((startPoint.y - where.y) + (where.x - startPoint.x));
    startPoint = where;
    shiftHeld = (buttons & kQelShift) != 0;
    activeRange = shiftHeld ? fineRange : dragRange;
    valuePerPixel = 1.0 / activeRange;
    // A sub-pixel move still turns by one pixel in its direction.
    if (std::fabs(d) < 1.0f)
        d = d < 0.0f ? -1.0f : 1.0f;
    // The turn builds up until the next draw, which resets it. With a range of 200, a 5-pixel move
    // adds 0.025.
    displayTurn += d * valuePerPixel;
    pendingTurn = displayTurn;
    notifyValueChanged();
    redrawKnob();
    return kQelMouseHandled;
}

int32_t QelEncoder::onMouseUp(QelPoint&, QelButtonState&)
{
    endEdit();
    return kQelMouseHandled;
}

bool QelEncoder::onWheel(QelPoint&, const float& distance, QelButtonState& buttons)
{
    resetRequested = false;
    boxClicked = false;
    const double d = distance;
    // Distance 2 with a step of 1/24 gives 2^1.2 / 24 ≈ 0.096, and a quarter of that with Shift.
    double m = std::pow(std::max(std::fabs(d), 1.0), kWheelExponent);
    if (d < 0.0)
        m = -m;
    shiftHeld = (buttons & kQelShift) != 0;
    const double t = m * wheelStep * (shiftHeld ? fineWheelFactor : 1.0);
    pendingTurn = t;
    // The whole turn is reported, but only a quarter of it is shown.
    displayTurn = t * kWheelShownPart;
    notifyValueChanged();
    redrawKnob();
    return true;
}

void QelEncoder::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    const int32_t frames = strip.frameCount;
    if (bitmap != nullptr && strip.frameHeight > 0 && frames > 0) {
        if (displayTurn != 0.0) {
            // With 64 frames a turn of 0.025 gives 63 · 2 · 0.025 = 3.15, so 3 frames. A smaller
            // turn still moves by at least one frame.
            int32_t s = static_cast<int32_t>((frames - 1) * 2.0 * displayTurn);
            if (s == 0)
                s = displayTurn > 0.0 ? 1 : -1;
            // Wrapped into 0 .. frames - 1 whichever way it turned.
            framePosition = ((framePosition + s) % frames + frames) % frames;
        }
        drawFrame(context, strip.offsetOf(framePosition), frameAlpha());
    }
    drawState(context);
    // Cleared so that each draw shows only the turn since the previous one.
    displayTurn = 0.0;
}
