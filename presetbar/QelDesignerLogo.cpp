// The browser's designer photo.
#include "presetbar/QelDesignerLogo.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"
#include "gui/resources/QelBitmapAutoReleaseHandler.h"
#include "presets/FactoryBank.h"

#include <cstring>

using namespace presetbar_colors;

namespace {
// The photo's bottom lies this far above the control's bottom, pixels.
constexpr double kPhotoBottomMargin = 10.0;
// Shorter links are placeholders: no hover look for them.
constexpr size_t kShortestLink = 8;
} // namespace

// Writes the first character of the name and of each word after a blank, each followed by a dot.
// It stops after three initials, or when the buffer can't hold another pair plus the terminator.
void makeDesignerInitials(const char* name, char* out, size_t outSize)
{
    // Without a buffer nothing is written. With one, the buffer is emptied first, so a null name
    // leaves an empty string.
    if (out == nullptr || outSize == 0)
        return;
    size_t used = 0;
    out[0] = '\0';
    if (name == nullptr)
        return;
    const char* at = name;
    for (int32_t initial = 0; initial < 3 && *at != '\0'; ++initial) {
        // Each initial needs two characters plus the terminator. With outSize 8, three initials
        // use 7 bytes; outSize 6 stops after two ("A.B.").
        if (used + 2 >= outSize)
            break;
        out[used++] = *at;
        out[used++] = '.';
        out[used] = '\0';
        // A name with no further blank ends the loop; otherwise the next initial is the character
        // just after the blank.
        const char* blank = std::strchr(at, ' ');
        if (blank == nullptr)
            break;
        at = blank + 1;
    }
}

QelDesignerLogo::QelDesignerLogo(const QelRect& rect, int32_t tag)
    : QelCustomControl(rect, tag, nullptr, kQelKindCustom)
{
    placePhoto();
}

void QelDesignerLogo::placePhoto()
{
    // Centres the square photo horizontally: a 200-pixel-wide control puts the photo's left edge
    // 40 pixels in.
    const double left = rect.left + (rect.getWidth() - kPhotoSize) / 2.0;
    const double bottom = rect.bottom - kPhotoBottomMargin;
    photoRect = QelRect(left, bottom - kPhotoSize, left + kPhotoSize, bottom);
}

void QelDesignerLogo::setViewSize(const QelRect& newRect)
{
    QelCustomControl::setViewSize(newRect);
    // The photo square is derived from rect, so it is placed again after the base has taken the
    // new size.
    placePhoto();
}

void QelDesignerLogo::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    context->setLineWidth(2.0);
    context->setFrameColor(kPanelFrame);
    context->setFillColor(kPanelFill);
    // After the filled rectangle, lines are drawn on the left, bottom and right edges only.
    context->drawRect(rect, 1);
    context->drawLine(rect.left, rect.top, rect.left, rect.bottom);
    context->drawLine(rect.left, rect.bottom, rect.right, rect.bottom);
    context->drawLine(rect.right, rect.bottom, rect.right, rect.top);
    // With no designer chosen the link is emptied, so a click on the photo opens nothing and no
    // glow is drawn.
    if (designer < 0) {
        link[0] = '\0';
        return;
    }
    QelPresetDesigner row{};
    getPresetDesigner(designer, &row);
    // The link is refreshed only here, in the draw pass, and is kept only for a row with a name.
    copyBoundedText(link, sizeof link, row.name[0] != '\0' ? row.link : "");
    // A logo id of 0 means no picture. Without a loaded bitmap, the initials are drawn in the
    // photo square instead.
    const QelBitmapAutoReleaseHandler* holder = row.logo != 0 ? findBitmapHolder(row.logo) : nullptr;
    if (holder != nullptr && holder->getBitmap() != nullptr) {
        context->drawBitmap(holder->getBitmap(), photoRect, QelPoint(0, 0), 1.0f);
    } else {
        char initials[8];
        makeDesignerInitials(row.name, initials, sizeof initials);
        context->setFont(gFontDesignerLogo);
        context->setFontColor(QelColor(245, 242, 219, 255));
        context->drawString(initials, photoRect, 1);
    }
    // The glow appears only while hovering and only for links longer than the placeholder limit.
    if (hover && std::strlen(link) > kShortestLink) {
        const QelColor glow(156, 203, 255, 50);
        context->setFrameColor(glow);
        context->setFillColor(glow);
        context->drawRect(photoRect, 2);
    }
}

int32_t QelDesignerLogo::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // Any button outside the photo sets clickedOutside and reports. Only a left click on the photo
    // with a link opens it, and hover is cleared first.
    clickedOutside = false;
    if (!rectContains(photoRect, where)) {
        clickedOutside = true;
        notifyValueChanged();
    } else if ((buttons & kQelLeftButton) && link[0] != '\0') {
        hover = false;
        openWebLink(link);
    }
    redraw();
    return kQelMouseHandled;
}

int32_t QelDesignerLogo::onMouseMoved(QelPoint& where, QelButtonState&)
{
    hover = rectContains(photoRect, where);
    redraw();
    return kQelMouseHandled;
}

int32_t QelDesignerLogo::onMouseExited(QelPoint&, QelButtonState&)
{
    clickedOutside = false;
    hover = false;
    redraw();
    return kQelMouseHandled;
}
