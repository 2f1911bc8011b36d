// Kit text label: bounded text, font and colours, and its default look.
#include "platform/guikit/TextLabel.h"

#include "platform/guikit/FontDesc.h"
#include "platform/guikit/LineEditor.h"

namespace Kelvorn::guikit {

// The text is cut to kMaxTextLength at construction, as setText does later.
TextLabel::TextLabel(const Rect& size, const char* text, ControlListener* listener, int32_t tag)
    : Control(size, listener, tag), text(boundedText(text, kMaxTextLength))
{}

TextLabel::~TextLabel()
{
    // Releases the reference taken when setFont stored the font.
    if (font != nullptr)
        font->forget();
}

void TextLabel::setText(const char* newText)
{
    text = boundedText(newText, kMaxTextLength);
    setDirty(true);
}

void TextLabel::setFont(FontDesc* newFont)
{
    if (newFont == nullptr)
        return;
    // replaceReference takes the new reference before dropping the old, so setting the font the
    // label already holds keeps it alive.
    replaceReference(font, newFont);
    setDirty(true);
}

void TextLabel::setFontColor(const Color& color)
{
    fontColor = color;
    setDirty(true);
}

void TextLabel::setBackColor(const Color& color)
{
    backColor = color;
    setDirty(true);
}

void TextLabel::setHoriAlign(HoriAlign align)
{
    horiAlign = align;
    setDirty(true);
}

void TextLabel::setStyle(int32_t newStyle)
{
    // The locked bit is kept from the old style whatever is passed, e.g. an old style of 128 and
    // setStyle(8) give 136, and setStyle(128) on a clear bit leaves it clear.
    style = (newStyle & ~kLockedStyleBit) | (style & kLockedStyleBit);
    setDirty(true);
}

void TextLabel::drawText(DrawContext& context, const std::string& shown)
{
    // Without a font nothing is drawn, even when the label has text.
    if (font == nullptr || shown.empty())
        return;
    context.setFont(font);
    context.setFontColor(fontColor);
    context.drawString(shown.c_str(), getViewSize(), horiAlign, true);
}

void TextLabel::draw(DrawContext& context)
{
    // The default back colour has alpha 0, so a label draws no background until a visible colour
    // is set.
    if ((style & kNoDrawStyle) == 0 && backColor.alpha != 0) {
        context.setFillColor(backColor);
        context.drawRect(getViewSize(), kDrawFilled);
    }
    if ((style & kNoTextStyle) == 0)
        drawText(context, text);
}

} // namespace Kelvorn::guikit
