// Edit-box knob with state: full or 0.7 opacity, the value box's colour and a dimming ellipse follow `state`.
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"

#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

namespace {

// One wheel unit turns by 1/24; with Shift it is a quarter of that, 1/96.
constexpr double kWheelStep = 1.0 / 24.0;
constexpr double kFineWheelFactor = 0.25;
constexpr double kBoxTextTop = 2.0; // pixels between the box's top and its text
const QelColor kDimmedFill{20, 20, 20, 150};

} // namespace

QelEditBoxAnimKnobWithStateBacklight::QelEditBoxAnimKnobWithStateBacklight(
    QelViewContainer* container, const QelRect& rect, const QelRect& backlightRect, int32_t tag, int32_t editTag,
    QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset, double boxHeight)
    : QelEditBoxAnimKnobWithStateBacklight(DeferAttach{}, container, rect, backlightRect, tag, editTag, bitmap,
                                           frameCount, columns, boxOffset, boxHeight)
{
    // Attached only after the font and inset are set, so the box joins the container already
    // styled.
    attach();
}

QelEditBoxAnimKnobWithStateBacklight::QelEditBoxAnimKnobWithStateBacklight(
    DeferAttach, QelViewContainer* container, const QelRect& rect, const QelRect& backlightRect, int32_t tag,
    int32_t editTag, QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset, double boxHeight)
    : QelEditBoxAnimKnob(DeferAttach{}, container, rect, tag, editTag, bitmap, frameCount, columns, boxOffset,
                         boxHeight),
      backlightRect(backlightRect)
{
    wheelStep = kWheelStep;
    fineWheelFactor = kFineWheelFactor;
    if (valueBox != nullptr) {
        // Replaces the knob-value font set by the base constructor.
        valueBox->setFont(gFontArial9);
        valueBox->textInset = QelPoint(0.0, kBoxTextTop);
    }
}

void QelEditBoxAnimKnobWithStateBacklight::drawState(QelDrawContext* context)
{
    // Passed on only when it changes: each change makes the box's view draw again.
    const QelColor& boxColor = state == 0 ? inactiveColor : activeColor;
    if (valueBox != nullptr && !(valueBox->getFontColor() == boxColor))
        valueBox->setFontColor(boxColor);
    // The dimming uses backlightRect instead of the base's insetRect.
    if (state == 0) {
        context->setFillColor(kDimmedFill);
        context->drawEllipse(backlightRect, 1);
    }
}

void QelEditBoxAnimKnobWithStateBacklight::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    // A dimmed knob's frame is drawn at 0.7 opacity.
    drawFrame(context, currentFrameOffset(), frameAlpha());
    drawState(context);
}

void QelEditBoxAnimKnobWithStateBacklight::setIndicatorColor(const QelColor& color)
{
    // Both colours are set, so after this the state no longer changes the box's colour.
    activeColor = color;
    inactiveColor = color;
    redrawKnob();
}
