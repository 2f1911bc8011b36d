// A/B switch of the preset strip.
#include "presetbar/ABCompPresetBarControl.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

#include <cmath>

using namespace presetbar_colors;

QelRect abControlBox(const QelRect& r)
{
    // The centre is floored to a whole pixel. For a rect 100 wide and 31 high at the origin, cx =
    // 50 and cy = floor(15.5) = 15, which gives the box 24, 6, 76, 24.
    const double cx = std::floor(r.left + r.getWidth() / 2.0);
    const double cy = std::floor(r.top + r.getHeight() / 2.0);
    return QelRect(cx - 26, cy - 9, cx + 26, cy + 9);
}

ABCompPresetBarControl::ABCompPresetBarControl(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
    placeGeometry();
}

void ABCompPresetBarControl::placeGeometry()
{
    // The layout is rebuilt from rect in the constructor and after each resize.
    box = abControlBox(rect);
    const double cx = box.left + 26;
    // Each letter gets one 26-pixel half, raised one pixel. The slash sits in a 2-pixel strip
    // across the centre.
    aRect = QelRect(box.left, box.top - 1, cx, box.bottom - 1);
    slashRect = QelRect(cx - 1, box.top, cx + 1, box.bottom);
    bRect = QelRect(cx + 1, box.top - 1, box.right, box.bottom - 1);
}

void ABCompPresetBarControl::setViewSize(const QelRect& newRect)
{
    PresetBarBasicControl::setViewSize(newRect);
    // This runs after the base call, so rect is already the new size.
    placeGeometry();
}

void ABCompPresetBarControl::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    context->setLineWidth(1.0);
    context->setFont(gFontPresetBar);
    // All three glyphs are drawn dim first. The active letter is then drawn again in the brighter
    // grey on top.
    context->setFontColor(hover ? kGrey219 : kGrey184);
    context->drawString("A", aRect, 1);
    context->drawString("/", slashRect, 1);
    context->drawString("B", bRect, 1);
    context->setFontColor(kGrey250);
    // Any value of 0.5 or more lights B.
    if (value < 0.5)
        context->drawString("A", aRect, 1);
    else
        context->drawString("B", bRect, 1);
}

int32_t ABCompPresetBarControl::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    return toggleOnMouseDown(buttons);
}
