// Kit text edit: focus, typing and the commit of the typed text.
#include "platform/guikit/TextEdit.h"

#include "platform/guikit/FontDesc.h"
#include "platform/guikit/Frame.h"

#include <algorithm>

namespace Kelvorn::guikit {

TextEdit::TextEdit(const Rect& size, ControlListener* listener, int32_t tag, const char* text)
    : TextLabel(size, text, listener, tag)
{}

MouseResult TextEdit::onMouseDown(Point&, const int32_t& buttons)
{
    Frame* frame = getFrame();
    if (frame == nullptr || (buttons & kLeftButton) == 0 || frame->getFocusView() == this)
        return kMouseNotHandled;
    if ((getStyle() & kDoubleClickStyle) != 0 && (buttons & kDoubleClick) == 0)
        return kMouseNotHandled;
    frame->setFocusView(this);
    return kMouseHandledNoMoves;
}

void TextEdit::onFocusGained()
{
    if (field)
        return;
    field.emplace(getText());
    invalidRect(getViewSize());
}

void TextEdit::onFocusLost()
{
    if (!field)
        return;
    const std::string typed = field->text();
    field.reset();
    invalidRect(getViewSize());
    commit(typed);
}

bool TextEdit::onKeyDown(const Key& key)
{
    if (!field)
        return false;
    const LineEditor::Outcome outcome = field->handleKey(key);
    invalidRect(getViewSize());
    // Escape has put the original text back; either way the field closes and commits what it holds.
    if (outcome != LineEditor::Outcome::Continue) {
        if (Frame* frame = getFrame(); frame != nullptr && frame->getFocusView() == this)
            frame->setFocusView(nullptr);
        else
            onFocusLost();
    }
    return true;
}

void TextEdit::commit(const std::string& typed)
{
    remember(); // the listener may remove this view
    beginEdit();
    setText(typed.c_str());
    notifyValueChanged();
    endEdit();
    forget();
}

void TextEdit::drawField(DrawContext& context)
{
    if (!field)
        return;
    const Rect r = parentToFrame(getViewSize());
    // The field is painted with the view's back colour; the typed characters sit on their own light blue
    // cells, black, whatever the view's font colour.
    const Color back = getBackColor().alpha != 0 ? getBackColor() : kFieldBackground;
    context.setFillColor(back);
    context.drawRect(r, kDrawFilled);
    FontDesc* font = getFont();
    if (font == nullptr)
        return;
    context.setFont(font);
    const std::string& text = field->text();
    const double textWidth = context.getStringWidth(text.c_str());
    double x = r.left + 2.0;
    if (getHoriAlign() == kCenterText)
        x = r.left + (r.width() - textWidth) / 2.0;
    else if (getHoriAlign() == kRightText)
        x = r.right - 2.0 - textWidth;
    const double lineHeight = std::min(r.height(), font->getSize() * 1.25);
    const double lineTop = r.top + (r.height() - lineHeight) / 2.0;
    context.setFillColor(kFieldBackground);
    context.drawRect(Rect{x, lineTop, x + textWidth, lineTop + lineHeight}, kDrawFilled);
    context.setFontColor(kFieldText);
    context.drawString(text.c_str(), Rect{x, r.top, x + textWidth + 1.0, r.bottom}, kLeftText, true);
    // Caret: a one-pixel bar after the characters before it.
    const double caretX = x + context.getStringWidth(text.substr(0, field->caret()).c_str());
    context.setFrameColor(kFieldText);
    context.setLineWidth(1.0);
    context.drawLine({caretX, lineTop}, {caretX, lineTop + lineHeight});
}

} // namespace Kelvorn::guikit
