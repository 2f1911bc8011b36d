// Text label control: bounded text, colour and the font rescale with the editor's zoom.
#include "gui/controls/QelTextLabel.h"

#include "gui/engine/QelEngineTextEdit.h"
#include "gui/engine/QelFont.h"
#include "gui/resources/GuiStatics.h"
#include "gui/toolkit/CQelFontWrapper.h"

#include <cstring>

// With size 0 nothing is written. strnlen stops at size - 1, and memmove allows overlapping
// buffers. Example: size 4 and "HELLO" give "HEL" followed by the terminator.
void qelCopyText(char* destination, size_t size, const char* text)
{
    if (size == 0)
        return;
    const size_t length = text == nullptr ? 0 : strnlen(text, size - 1);
    if (length > 0)
        std::memmove(destination, text, length);
    destination[length] = '\0';
}

QelFont* qelCreateFont(const char* name, double size, int32_t style)
{
    return new Kelvorn::CQelFontWrapper(name, size, style);
}

void qelRescaleTextFont(QelFont*& font, QelFont*& baseFont, double factor, QelEngineView* view)
{
    // Only the first call sets the base. Its extra reference keeps the original font alive after
    // the forget below.
    if (baseFont == nullptr) {
        // The base font outlives the font it was: each rescale forgets the current font.
        baseFont = font;
        if (baseFont != nullptr)
            baseFont->remember();
    }
    // With no base font, or one without a name, the current font is left as it is.
    if (baseFont == nullptr || baseFont->getName() == nullptr)
        return;
    // The size comes from the base, not the current font, so factors do not compound. Example:
    // base 12 with factor 1.5 gives 18, then factor 2 gives 24, not 36.
    QelFont* scaled = qelCreateFont(baseFont->getName(), baseFont->getSize() * factor, 0);
    if (font != nullptr)
        font->forget();
    font = scaled;
    // The new font has one reference from qelCreateFont, and remember makes two. The forget at the
    // end leaves the one held in font, after the view has had the chance to take its own.
    font->remember();
    if (view != nullptr)
        static_cast<QelEngineTextEdit*>(view)->setFont(scaled);
    scaled->forget();
}

QelTextLabel::QelTextLabel(const QelRect& rect, int32_t tag)
    : QelBaseControl(rect, tag, nullptr, kQelKindTextLabel), font(gFontArial12)
{
    if (font != nullptr)
        font->remember();
}

QelTextLabel::~QelTextLabel()
{
    if (font != nullptr)
        font->forget();
    if (baseFont != nullptr)
        baseFont->forget();
}

void QelTextLabel::setText(const char* newText)
{
    // The view gets newText as given; only the stored copy is cut to 255 characters.
    if (engineView != nullptr)
        static_cast<QelEngineTextEdit*>(engineView)->setText(newText);
    qelCopyText(text, kTextSize, newText);
}

void QelTextLabel::setFontColor(const QelColor& color)
{
    if (engineView != nullptr)
        static_cast<QelEngineTextEdit*>(engineView)->setFontColor(color);
    fontColor = color;
}

void qelReplaceTextFont(QelFont*& font, QelFont* newFont, QelEngineView* view)
{
    if (newFont == nullptr)
        return;
    // The new font is remembered before the old one is forgotten, so replacing a font with itself
    // does not drop its last reference.
    newFont->remember();
    if (font != nullptr)
        font->forget();
    font = newFont;
    if (view != nullptr)
        static_cast<QelEngineTextEdit*>(view)->setFont(font);
}

void QelTextLabel::setFont(QelFont* newFont)
{
    qelReplaceTextFont(font, newFont, engineView);
}

void QelTextLabel::setScale(double factor)
{
    QelBaseControl::setScale(factor);
    // The view is passed so that the label's view also shows the scaled font.
    qelRescaleTextFont(font, baseFont, factor, engineView);
}
