// Text edit control: text with one step of history, font, colours and style, passed on to its view.
#include "gui/controls/QelTextEdit.h"

#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelEngineTextEdit.h"
#include "gui/engine/QelFont.h"
#include "gui/resources/GuiStatics.h"

// The font starts as the shared gFontArial12; remember takes the control's own reference, which
// the destructor's forget balances.
QelTextEdit::QelTextEdit(const QelRect& rect, int32_t tag, int32_t alignment)
    : QelBaseControl(rect, tag, nullptr, kQelKindTextEdit), font(gFontArial12), alignment(alignment)
{
    if (font != nullptr)
        font->remember();
}

QelTextEdit::~QelTextEdit()
{
    // frameColor is allocated only by setFrameColor; until then it is null.
    delete frameColor;
    if (font != nullptr)
        font->forget();
    if (baseFont != nullptr)
        baseFont->forget();
}

void QelTextEdit::setTag(int32_t newTag)
{
    // A negative tag is ignored, as is any tag while there is no view.
    if (newTag >= 0 && engineView != nullptr)
        engineView->setTag(newTag);
}

void QelTextEdit::setText(const char* newText)
{
    // While a call is in progress, a nested call, such as one made from inside the view's setText,
    // returns at once.
    if (settingText)
        return;
    settingText = true;
    // The text may be the view's own, which the view's setText replaces and frees: copy it first.
    char copy[kTextSize];
    qelCopyText(copy, kTextSize, newText);
    // A null text reaches the view as null, while the control stores an empty text.
    if (engineView != nullptr)
        static_cast<QelEngineTextEdit*>(engineView)->setText(newText != nullptr ? copy : nullptr);
    // The old text must be saved before it is overwritten. Example: with text "A", setText("B")
    // leaves previous "A" and text "B".
    qelCopyText(previousText, kTextSize, text);
    qelCopyText(text, kTextSize, copy);
    settingText = false;
}

void QelTextEdit::restoreText()
{
    // Trace with text "B" and previous "A": text becomes "A", then setText saves "A" as previous
    // and sets "A". Both then hold "A", so a second restore does not bring "B" back.
    qelCopyText(text, kTextSize, previousText);
    char restored[kTextSize];
    qelCopyText(restored, kTextSize, previousText);
    setText(restored);
}

void QelTextEdit::setFontColor(const QelColor& color)
{
    if (engineView != nullptr)
        static_cast<QelEngineTextEdit*>(engineView)->setFontColor(color);
    // Stored even without a view, so getFontColor reports the last colour set.
    fontColor = color;
}

void QelTextEdit::setFont(QelFont* newFont)
{
    qelReplaceTextFont(font, newFont, engineView);
}

void QelTextEdit::setFrameColor(const QelColor& color)
{
    // Allocated on the first call and overwritten in place afterwards; the destructor deletes it.
    if (frameColor == nullptr)
        frameColor = new QelColor(color);
    else
        *frameColor = color;
    if (engineView != nullptr)
        static_cast<QelEngineTextEdit*>(engineView)->setFrameColor(color);
}

void QelTextEdit::setStyle(int32_t newStyle)
{
    if (engineView != nullptr)
        static_cast<QelEngineTextEdit*>(engineView)->setStyle(newStyle);
    style = newStyle;
}

void QelTextEdit::setScale(double factor)
{
    QelBaseControl::setScale(factor);
    // The view is passed so that it shows the rescaled font too.
    qelRescaleTextFont(font, baseFont, factor, engineView);
}
