// Web link button: the maker's address drawn centred and underlined, opened with the desktop's browser.
#include "gui/controls/QelSiteLinkButton.h"

#include "gui/controls/QelTextLabel.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelFont.h"

namespace {

// Point size of the link font when built; the first setScale takes this font as the base, so a
// zoom factor of 1.5 draws the link at 21.
constexpr double kLinkFontSize = 14.0;
// The underline stops 20 pixels short of each side, 3 pixels above the bottom.
constexpr double kUnderlineInset = 20.0;
constexpr double kUnderlineRise = 3.0;

} // namespace

// qelCreateFont hands back a font with one reference, which this control holds and the destructor
// gives back; the text is cut to at most 255 characters.
QelSiteLinkButton::QelSiteLinkButton(const QelRect& rect, int32_t tag)
    : QelBaseControl(rect, tag, nullptr, kQelKindCustom), font(qelCreateFont("Arial", kLinkFontSize, 0))
{
    qelCopyText(text, kTextSize, kMakerWebAddress);
}

QelSiteLinkButton::~QelSiteLinkButton()
{
    // Two references may be held: the font's own, and the extra one baseFont takes on the first
    // setScale.
    if (font != nullptr)
        font->forget();
    if (baseFont != nullptr)
        baseFont->forget();
}

void QelSiteLinkButton::setScale(double factor)
{
    QelBaseControl::setScale(factor);
    // The button draws itself, so no view is given and only the control holds the scaled font.
    qelRescaleTextFont(font, baseFont, factor, nullptr);
    redraw();
}

void QelSiteLinkButton::draw(QelDrawContext* context)
{
    // Text and underline share one colour, picked by the hover flag.
    const QelColor& shown = hover ? hoverColor : color;
    if (font != nullptr)
        context->setFont(font);
    context->setFontColor(shown);
    context->setFrameColor(shown);
    context->drawString(text, rect, 1);
    context->setLineWidth(1.0);
    // Example: a rect from x 0 to 200 with bottom 30 gives an underline from x 20 to 180 at y 27.
    const double y = rect.bottom - kUnderlineRise;
    context->drawLine(rect.left + kUnderlineInset, y, rect.right - kUnderlineInset, y);
}

int32_t QelSiteLinkButton::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) != 0) {
        // The value is 1.0 only for the duration of the call; no change is notified, so no
        // listener sees the click.
        value = 1.0;
        openWebLink(nullptr);
        value = 0.0;
        // Hover is cleared so that after a click the link is drawn in its normal colour, even with
        // the mouse still over it, until the mouse enters again.
        hover = false;
        redraw();
    }
    return kQelMouseHandled;
}

int32_t QelSiteLinkButton::onMouseEntered(QelPoint&, QelButtonState&)
{
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t QelSiteLinkButton::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redraw();
    return kQelMouseHandled;
}

void QelSiteLinkButton::setColor(const QelColor& newColor)
{
    // Only the colour shown without hover changes; hoverColor stays as initialised.
    color = newColor;
    redraw();
}
