// Clickable self-drawn text: background, text in its font and colour, a click reported as one press.
#include "gui/controls/QelTextLabelKick.h"

#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelFont.h"
#include "gui/resources/GuiStatics.h"

#include <cstring>

// The control takes its own reference to the shared default font, and the destructor gives it
// back.
QelTextLabelKick::QelTextLabelKick(const QelRect& rect, int32_t tag, int32_t alignment)
    : QelBaseControl(rect, tag, nullptr, kQelKindCustom), font(gFontArial12), alignment(alignment)
{
    if (font != nullptr)
        font->remember();
}

QelTextLabelKick::~QelTextLabelKick()
{
    if (font != nullptr)
        font->forget();
    if (baseFont != nullptr)
        baseFont->forget();
}

void QelTextLabelKick::setScale(double factor)
{
    QelBaseControl::setScale(factor);
    // The view draws through this control's own draw, so only the control holds the font.
    qelRescaleTextFont(font, baseFont, factor, nullptr);
    // The control draws the text itself, so it must repaint to show the new size.
    redraw();
}

void QelTextLabelKick::draw(QelDrawContext* context)
{
    // Style 1 fills the whole rect with backColor before the text goes on top.
    context->setFillColor(backColor);
    context->drawRect(rect, 1);
    if (font != nullptr)
        context->setFont(font);
    context->setFontColor(fontColor);
    // drawString centres any alignment other than 0 or 2.
    context->drawString(text, rect, alignment);
}

int32_t QelTextLabelKick::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) != 0) {
        // The value rises to 1.0 only while listeners are notified, then returns to 0.0, so every
        // left click reports a fresh 1.0. There is no redraw, because nothing drawn depends on the
        // value.
        value = 1.0;
        notifyValueChanged();
        value = 0.0;
    }
    return kQelMouseHandled;
}

void QelTextLabelKick::setText(const char* newText)
{
    char bounded[kTextSize];
    qelCopyText(bounded, kTextSize, newText);
    // The cut copy is compared, so a longer text that matches in its first 255 characters does not
    // redraw.
    if (std::strcmp(bounded, text) == 0)
        return;
    // The whole buffer is copied, terminator included, since qelCopyText has already bounded it.
    std::memcpy(text, bounded, kTextSize);
    redraw();
}

void QelTextLabelKick::setColor(const QelColor& color)
{
    fontColor = color;
    redraw();
}

void QelTextLabelKick::setFont(QelFont* newFont)
{
    if (newFont != nullptr) {
        // The new font is remembered before the old one is forgotten, so setting the current font
        // again keeps it alive.
        newFont->remember();
        if (font != nullptr)
            font->forget();
        font = newFont;
    }
    redraw();
}
