// Pressed, hover and flash behaviour shared by the preset strip's controls.
#include "gui/controls/PresetBarBasicControl.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineView.h"

using namespace presetbar_colors;

namespace {
// Inset of the hover highlight, pixels.
constexpr double kInnerInset = 4.0;
} // namespace

PresetBarBasicControl::PresetBarBasicControl(const QelRect& rect, int tag)
    : QelCustomControl(rect, tag, nullptr, kQelKindCustom)
{
    // Set after the base constructor runs; innerRect is derived from rect and must be recomputed
    // whenever rect changes.
    customDefault = 0.5;
    updateInnerRect();
}

void PresetBarBasicControl::updateInnerRect()
{
    // Example: a control at (0,0)-(100,20) gets innerRect (4,4)-(96,16).
    innerRect = QelRect::fromCorners(rect.left + kInnerInset, rect.top + kInnerInset, rect.right - kInnerInset,
                                     rect.bottom - kInnerInset);
}

void PresetBarBasicControl::setViewSize(const QelRect& newRect)
{
    // The base resizes first so updateInnerRect reads the new rect.
    QelCustomControl::setViewSize(newRect);
    updateInnerRect();
}

void PresetBarBasicControl::flash()
{
    // Pressed and the countdown are set before the report, so the pressed look is drawn before
    // listeners hear of the change and again after they may have changed the control.
    pressed = true;
    flashCountdown = kFlashTicks;
    redraw();
    notifyValueChanged();
    redraw();
}

int32_t PresetBarBasicControl::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    // Every button is reported handled, but only the left one flashes.
    if (buttons & kQelLeftButton)
        flash();
    return kQelMouseHandled;
}

int32_t PresetBarBasicControl::toggleOnMouseDown(QelButtonState buttons)
{
    if (!(buttons & kQelLeftButton))
        return kQelMouseNotHandled;
    // The current value is rounded: 0.5 or more counts as on, so 0.5 becomes 0.0 and 0.3 becomes
    // 1.0.
    setValue(int32_t(value + 0.5) != 0 ? 0.0 : 1.0);
    flash();
    return kQelMouseHandled;
}

int32_t PresetBarBasicControl::onMouseMoved(QelPoint&, QelButtonState&)
{
    // Moving clears pressed, so the pressed look lasts only until the mouse moves after a click.
    pressed = false;
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t PresetBarBasicControl::onMouseUp(QelPoint&, QelButtonState&)
{
    pressed = false;
    redraw();
    return kQelMouseHandled;
}

int32_t PresetBarBasicControl::onMouseEntered(QelPoint&, QelButtonState&)
{
    hover = true;
    // Entering stops any running flash; leaving restarts it at kFlashTicks for the strip's idle to
    // count down.
    flashCountdown = 0;
    redraw();
    return kQelMouseHandled;
}

int32_t PresetBarBasicControl::onMouseExited(QelPoint&, QelButtonState&)
{
    pressed = false;
    hover = false;
    flashCountdown = kFlashTicks;
    redraw();
    return kQelMouseHandled;
}

void drawPresetBarButtonBase(PresetBarBasicControl* control, QelDrawContext* context)
{
    if (control == nullptr || context == nullptr)
        return;
    // A button that is not hovered is left with a white frame, dark fill and grey 184 text.
    context->setLineWidth(1.0);
    context->setFrameColor(kDark);
    context->setFillColor(kDark);
    context->setFrameColor(kWhite);
    context->setFontColor(kGrey184);
    if (!control->hover)
        return;
    // Hovered: a dark rounded fill, then the translucent highlight over the same rectangle, and
    // lighter grey 219 text.
    context->setFrameColor(kDark);
    context->setFillColor(kDark);
    drawRoundedFrame(control->innerRect, kRoundedFilled, context, 4.0);
    context->setFillColor(kHighlight);
    context->setFontColor(kGrey219);
    drawRoundedFrame(control->innerRect, kRoundedFilled, context, 4.0);
}
