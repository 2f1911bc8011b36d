// Configuration-menu rows with a push button, and the version row.
#include "presetbar/QelConfigMenuKickButton.h"

#include "gui/controls/ConfigMenuRow.h"
#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

using namespace presetbar_colors;

QelConfigMenuKickButton::QelConfigMenuKickButton(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
    // Splits the row into its caption and button areas; onMouseDown and onMouseMoved hit-test
    // against buttonRect.
    placeConfigRow(rect, &captionRect, &buttonRect);
}

void QelConfigMenuKickButton::setViewSize(const QelRect& newRect)
{
    PresetBarBasicControl::setViewSize(newRect);
    // The row is laid out again on resize; otherwise hit tests would use the old areas.
    placeConfigRow(rect, &captionRect, &buttonRect);
}

void QelConfigMenuKickButton::setTexts(const char* newCaption, const char* newText)
{
    // Both texts are copied and bounded by their own arrays, so the caller's strings need not
    // outlive the control.
    copyBoundedText(caption, sizeof caption, newCaption);
    copyBoundedText(text, sizeof text, newText);
}

void QelConfigMenuKickButton::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawConfigRowBase(context, rect, buttonRect, caption, captionRect);
    context->drawString(text, buttonRect, 1);
    // When hovering, the button area is filled with the highlight and the text drawn again on top
    // in the selected colour.
    if (hover) {
        context->setFillColor(kHighlight);
        context->setFontColor(kSelectedText);
        drawRoundedFrame(buttonRect, kRoundedFilled, context, 4.0);
        context->drawString(text, buttonRect, 1);
    }
}

int32_t QelConfigMenuKickButton::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // Other buttons are claimed but otherwise ignored.
    if (!(buttons & kQelLeftButton))
        return kQelMouseHandled;
    // The press flash starts wherever the row is pressed. Only a press inside the button area
    // reports 1.0; a press elsewhere sets 0.0 without notifying.
    pressed = true;
    flashCountdown = kFlashTicks;
    redraw();
    if (rectContains(buttonRect, where))
        setValueAndNotify(1.0);
    else
        setValue(0.0);
    redraw();
    return kQelMouseHandled;
}

int32_t QelConfigMenuKickButton::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    // The base class handles the move first, then hover is narrowed to the button area rather than
    // the whole row.
    PresetBarBasicControl::onMouseMoved(where, buttons);
    hover = rectContains(buttonRect, where);
    return kQelMouseHandled;
}

// Uses the row's caption and button areas, but fills the button area with the text in the info
// font, with no button frame and no hover.
void QelConfigPluginInfoText::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    context->setFillColor(kDarkTranslucent);
    drawRoundedFrame(rect, kRoundedFilled, context, 4.0);
    context->setFrameColor(kWhite);
    context->setFontColor(kGrey184);
    context->setFont(gFontPresetBar);
    context->drawString(caption, captionRect, 0);
    context->setFont(gFontInfoText);
    context->drawString(text, buttonRect, 1);
}
