// Text buttons of the preset strip.
#include "presetbar/PresetBarLabelButton.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"

using namespace presetbar_colors;

PresetBarLabelButton::PresetBarLabelButton(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag) {}

void PresetBarLabelButton::setText(const char* newText)
{
    // The text holds at most 31 characters.
    copyBoundedText(text, sizeof text, newText);
}

void PresetBarLabelButton::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    context->setFont(font);
    context->setFontColor(pressed ? kGrey250 : hover ? kGrey219 : kGrey184);
    QelRect textRect = rect;
    // offset moves the copy, so the text is drawn one pixel higher and rect stays as it is.
    context->drawString(text, textRect.offset(0.0, -1.0), 1);
}

int32_t PresetBarLabelButton::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    // Other buttons do nothing but still count as handled.
    if (buttons & kQelLeftButton) {
        setValue(value > 0.5 ? 0.0 : 1.0);
        flash();
    }
    return kQelMouseHandled;
}
