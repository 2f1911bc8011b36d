// A/B copy of the preset strip.
#include "presetbar/ABCopyPresetBarControl.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"
#include "presetbar/ABCompPresetBarControl.h"

using namespace presetbar_colors;

ABCopyPresetBarControl::ABCopyPresetBarControl(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
    placeGeometry();
}

void ABCopyPresetBarControl::placeGeometry()
{
    // The arrow is laid out in the same centred box as the A/B switch.
    box = abControlBox(rect);
    // The arrow's span: the box shrunk by 16 % of its width plus 12 pixels on each side, 18 % of its height.
    const double dx = 0.16 * box.getWidth() + 12.0, dy = 0.18 * box.getHeight();
    // For the 52 x 18 box, dx = 0.16 * 52 + 12 = 20.32 and dy = 0.18 * 18 = 3.24. That leaves a
    // span of about 11.4 x 11.5 pixels.
    const QelRect span(box.left + dx, box.top + dy, box.right - dx, box.bottom - dy);
    const double s = span.getWidth(), h = span.getHeight();
    // The shaft runs from 10 % to 40 % of the span's width, between a quarter and three quarters
    // of its height. The head fills the rest of the width up to the tip.
    const double tailX = span.left + 0.1 * s, headX = span.left + 0.4 * s;
    const double upper = span.top + 0.25 * h, lower = span.top + 0.75 * h, mid = span.top + 0.5 * h;
    // The points go along the top of the shaft, up to the head's upper corner, to the tip at
    // mid-height, down to the lower corner, and back along the shaft's bottom.
    arrow[0] = QelPoint(tailX, upper);
    arrow[1] = QelPoint(headX, upper);
    arrow[2] = QelPoint(headX, span.top);
    arrow[3] = QelPoint(span.right, mid);
    arrow[4] = QelPoint(headX, span.bottom);
    arrow[5] = QelPoint(headX, lower);
    arrow[6] = QelPoint(tailX, lower);
    // The first point is repeated so that the eight points close the outline.
    arrow[7] = arrow[0];
}

void ABCopyPresetBarControl::setViewSize(const QelRect& newRect)
{
    PresetBarBasicControl::setViewSize(newRect);
    // Geometry follows the base's new rect, so this must come after the base call.
    placeGeometry();
}

void ABCopyPresetBarControl::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    context->setLineWidth(1.2);
    // The outline darkens while pressed, and the fill changes on hover.
    context->setFrameColor(pressed ? kArrowPressed : kArrow);
    context->setFillColor(hover ? kABCopyHover : kArrow);
    context->drawPolygon(arrow, kArrowPoints, kRoundedFilledAndStroked);
    context->setFont(gFontPresetBar);
    context->setFontColor(hover ? kGrey219 : kGrey184);
    // The source letter sits 5 pixels in from the left and the target 5 pixels in from the right.
    // Both are 10 wide and raised one pixel like the A/B letters.
    const QelRect source(box.left + 5, box.top - 1, box.left + 15, box.bottom - 1);
    const QelRect target(box.right - 15, box.top - 1, box.right - 5, box.bottom - 1);
    // When aToB is false the letters swap, and the arrow then points from B to A.
    context->drawString(aToB ? "A" : "B", source, 1);
    context->drawString(aToB ? "B" : "A", target, 1);
}

int32_t ABCopyPresetBarControl::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    // The click behaves as on the A/B switch.
    return toggleOnMouseDown(buttons);
}
