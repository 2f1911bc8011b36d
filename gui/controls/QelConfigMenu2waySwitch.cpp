// Two-item switch of the configuration menu and the About page.
#include "gui/controls/QelConfigMenu2waySwitch.h"

#include "gui/controls/ConfigMenuRow.h"
#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"

using namespace presetbar_colors;

QelConfigMenu2waySwitch::QelConfigMenu2waySwitch(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
    // The caption, button and item rectangles are placed once from the construction rectangle, and
    // again on each resize.
    placeRects();
}

void QelConfigMenu2waySwitch::placeRects()
{
    placeConfigRow(rect, &captionRect, &buttonRect);
    // The button is split at its middle. Example: left 100 and width 80 give a middle of 140, so
    // both items share the edge at x = 140.
    const double middle = buttonRect.left + buttonRect.getWidth() / 2.0;
    itemRect[0] = QelRect(buttonRect.left, buttonRect.top, middle, buttonRect.bottom);
    itemRect[1] = QelRect(middle, buttonRect.top, buttonRect.right, buttonRect.bottom);
}

void QelConfigMenu2waySwitch::setViewSize(const QelRect& newRect)
{
    PresetBarBasicControl::setViewSize(newRect);
    // Without placing them again, the item rectangles would keep the old size after a resize.
    placeRects();
}

void QelConfigMenu2waySwitch::setCaption(const char* text)
{
    copyBoundedText(caption, sizeof caption, text);
}

void QelConfigMenu2waySwitch::setItemTexts(const char* first, const char* second)
{
    copyBoundedText(itemText[0], sizeof itemText[0], first);
    copyBoundedText(itemText[1], sizeof itemText[1], second);
}

void QelConfigMenu2waySwitch::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawConfigRowBase(context, rect, buttonRect, caption, captionRect);
    context->drawString(itemText[0], itemRect[0], 1);
    context->drawString(itemText[1], itemRect[1], 1);
    // hoverItem 1 or 2 maps to item index 0 or 1, and -1 or 0 draws no hover fill.
    if (hover && (hoverItem == 1 || hoverItem == 2)) {
        context->setFillColor(kHighlight);
        context->setFontColor(kSelectedText);
        drawRoundedFrame(itemRect[hoverItem - 1], kRoundedFilled, context, 4.0);
        context->drawString(itemText[hoverItem - 1], itemRect[hoverItem - 1], 1);
    }
    // The selected item is drawn last, so it covers a hover fill on the same item; a value of
    // exactly 0.5 counts as the first item.
    const int32_t selected = value <= 0.5 ? 0 : 1;
    context->setFillColor(kHighlightSolid);
    context->setFontColor(kSelectedText);
    drawRoundedFrame(itemRect[selected], kRoundedFilled, context, 4.0);
    context->drawString(itemText[selected], itemRect[selected], 1);
}

int32_t QelConfigMenu2waySwitch::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if (!(buttons & kQelLeftButton))
        return kQelMouseHandled;
    pressed = true;
    // The press state and its countdown are set before the value changes, and the control is
    // redrawn before and after the report.
    flashCountdown = kFlashTicks;
    redraw();
    // The second item is tested first, so a click on the shared middle edge picks it. A click
    // outside both items reports nothing.
    if (rectContains(itemRect[1], where))
        setValueAndNotify(1.0);
    else if (rectContains(itemRect[0], where))
        setValueAndNotify(0.0);
    redraw();
    return kQelMouseHandled;
}

int32_t QelConfigMenu2waySwitch::onMouseMoved(QelPoint& where, QelButtonState&)
{
    // Here the first item is tested first, so the shared edge hovers the first item.
    hoverItem = rectContains(itemRect[0], where) ? 1 : rectContains(itemRect[1], where) ? 2 : 0;
    // Any move clears the pressed state set by a click.
    pressed = false;
    hover = true;
    redraw();
    return kQelMouseHandled;
}
