// Geometry and background of a configuration-menu row.
#include "gui/controls/ConfigMenuRow.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

#include <cmath>

using namespace presetbar_colors;

void placeConfigRow(const QelRect& row, QelRect* captionRect, QelRect* buttonRect)
{
    // Example: a 400-pixel row gives floor(200 - 1) = 199, so the caption spans left+20 to
    // left+199 and the button right-199 to right, a 2-pixel gap between them.
    const double halfWidth = std::floor(row.getWidth() / 2.0 - 1.0);
    // Either output pointer may be null to skip that rectangle.
    if (captionRect != nullptr)
        *captionRect = QelRect(row.left + 20.0, row.top, row.left + halfWidth, row.bottom);
    if (buttonRect != nullptr)
        *buttonRect = QelRect(row.right - halfWidth, row.top, row.right, row.bottom);
}

void drawConfigRowBase(QelDrawContext* context, const QelRect& row, const QelRect& buttonRect, const char* caption,
                       const QelRect& captionRect)
{
    // Row background first, then the button's solid fill over it; the frame, font and font colour
    // set afterwards stay in the context for the caller's button text.
    context->setFillColor(kDarkTranslucent);
    drawRoundedFrame(row, kRoundedFilled, context, 4.0);
    context->setFillColor(kDark);
    drawRoundedFrame(buttonRect, kRoundedFilled, context, 4.0);
    context->setFrameColor(kWhite);
    context->setFontColor(kGrey184);
    context->setFont(gFontPresetBar);
    context->drawString(caption, captionRect, 0);
}
