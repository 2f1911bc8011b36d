// The strip's configuration button.
#include "presetbar/PresetBarConfigMenuButton.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/engine/QelDrawContext.h"

#include <cmath>
#include <initializer_list>

using namespace presetbar_colors;

// Colour priority is pressed, then hover, then lit (value above 0.5), then idle. The three 14
// pixel lines sit 4 pixels apart around the floored centre. Example: a 30 pixel wide rect starting
// at 0 gives cx 15 and lines from x 8 to 22.
void PresetBarConfigMenuButton::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    const QelColor& colour = pressed ? kGrey250 : hover ? kGrey219 : value > 0.5 ? kGrey250 : kGrey184;
    context->setFrameColor(colour);
    context->setLineWidth(1.0);
    const double cx = std::floor(rect.left + rect.getWidth() / 2.0);
    const double cy = std::floor(rect.top + rect.getHeight() / 2.0);
    for (double y : {cy - 4.0, cy, cy + 4.0})
        context->drawLine(cx - 7.0, y, cx + 7.0, y);
}
