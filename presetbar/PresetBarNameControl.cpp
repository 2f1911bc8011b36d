// The preset name field of the strip.
#include "presetbar/PresetBarNameControl.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

using namespace presetbar_colors;

PresetBarNameControl::PresetBarNameControl(const QelRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
    placeGeometry();
}

// The text area is inset 15 pixels on each side. Each mark is a triangle closed by repeating its
// first point. The down mark's base runs from r-14 to r-5 at t+8, with its tip at (r-9, t+14). The
// up mark is the same shape upside down.
void PresetBarNameControl::placeGeometry()
{
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    textArea = QelRect(l + 15, t, r - 15, b);
    downMark[0] = QelPoint(r - 14, t + 8);
    downMark[1] = QelPoint(r - 5, t + 8);
    downMark[2] = QelPoint(r - 9, t + 14);
    downMark[3] = downMark[0];
    upMark[0] = QelPoint(r - 14, t + 12);
    upMark[1] = QelPoint(r - 5, t + 12);
    upMark[2] = QelPoint(r - 9, t + 6);
    upMark[3] = upMark[0];
}

void PresetBarNameControl::setViewSize(const QelRect& newRect)
{
    PresetBarBasicControl::setViewSize(newRect);
    // The geometry must follow every resize, or the text and the marks stay at the old place.
    placeGeometry();
}

void PresetBarNameControl::setText(const char* newText)
{
    copyBoundedText(text, sizeof text, newText);
}

void PresetBarNameControl::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    context->setFrameColor(kLight);
    context->setFillColor(kLight);
    context->setLineWidth(1.0);
    drawRoundedFrame(rect, kRoundedFilledAndStroked, context, 3.0);
    // Fitting changes the stored text, so after a narrow draw the name stays shortened until the
    // next setText.
    fitTextToWidth(text, textArea.getWidth());
    context->setFontColor(modified ? kModifiedText : kBlack);
    context->setFont(gFontPresetBar);
    context->drawString(text, textArea, 1);
    context->setFrameColor(kBlack);
    context->setFillColor(kBlack);
    // Below 0.5 (browser closed) the arrow points down; otherwise it points up.
    const QelPoint* mark = value < 0.5 ? downMark : upMark;
    context->drawPolygon(mark, kMarkPoints, kRoundedFilledAndStroked);
    // On hover the mark is filled again in white, inside the black frame.
    if (hover) {
        context->setFillColor(kWhite);
        context->drawPolygon(mark, kMarkPoints, kRoundedFilledAndStroked);
    }
}

int32_t PresetBarNameControl::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    return toggleOnMouseDown(buttons);
}
