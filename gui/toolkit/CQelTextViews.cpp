// The product's look of the kit's text label, text edit and option menu.
#include "gui/toolkit/CQelOptionMenu.h"
#include "gui/toolkit/CQelTextEdit2.h"
#include "gui/toolkit/CQelTextLabel.h"

#include "platform/guikit/Bitmap.h"
#include "platform/guikit/DrawContext.h"

namespace Kelvorn {

// Draws no background, frame or shadow. Clearing the dirty flag afterwards means the label is not
// drawn again until something marks it.
void CQelTextLabel::draw(guikit::DrawContext& context)
{
    drawText(context, getText());
    setDirty(false);
}

void CQelTextEdit2::draw(guikit::DrawContext& context)
{
    // The whole view is filled in the background colour, with the frame drawn in that same colour
    // so no border shows, and then the text goes on top.
    context.setLineWidth(1.0);
    context.setFillColor(getBackColor());
    context.setFrameColor(getBackColor());
    context.drawRect(getViewSize(), guikit::kDrawFilled);
    drawText(context, getText());
    setDirty(false);
}

void CQelOptionMenu::draw(guikit::DrawContext& context)
{
    // With no background bitmap, nothing is drawn. Otherwise the bitmap is drawn at its back
    // offset with full opacity.
    if (guikit::Bitmap* bitmap = getBackground())
        bitmap->draw(context, getViewSize(), getBackOffset(), 1.0f);
    setDirty(false);
}

} // namespace Kelvorn
