// Side-chain source button: name left, percentage right; a click reports 1.0 once and falls back to 0.0.
#include "gui/controls/SideChainBarLabelButton.h"

#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

#include <cstring>

namespace {

// draw shows only this many leading characters as the name, in the part left of the percentage.
constexpr size_t kNameLength = 8;      // "INTERNAL", "EXTERNAL"
// The percentage is taken from this index on, only when the text is longer than 9 characters.
constexpr size_t kPercentStart = 9;    // the percentage follows the name and a blank
constexpr double kPercentWidth = 30.0; // pixels at the right for the percentage
// Example: level 0.5 gives 0.5 × 120 + 120 = 180. The int cast drops any fraction, so 0.3 gives
// 156.
constexpr float kGreyBase = 120.0f;    // grey at level 0; level 1 adds as much again
const QelColor kHoverColor{219, 219, 219, 255};
const QelColor kPressedColor{250, 250, 250, 255};

} // namespace

// The font is borrowed: no reference is taken here, and none is given back.
SideChainBarLabelButton::SideChainBarLabelButton(const QelRect& rect, int32_t tag, const char* newText)
    : QelCustomControl(rect, tag, nullptr, kQelKindCustom), font(gFontArial10)
{
    value = 0.0;
    qelCopyText(text, kTextSize, newText);
}

void SideChainBarLabelButton::setText(const char* newText)
{
    qelCopyText(text, kTextSize, newText);
    redraw();
}

void SideChainBarLabelButton::setGreyLevel(float level)
{
    const auto g = static_cast<uint8_t>(static_cast<int32_t>(level * kGreyBase + kGreyBase));
    color = QelColor(g, g, g, 255);
    redraw();
}

void SideChainBarLabelButton::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    if (font != nullptr)
        context->setFont(font);
    // Priority: pressed colour over hover colour over the grey set by setGreyLevel.
    QelColor c = color;
    if (hover)
        c = kHoverColor;
    if (pressed)
        c = kPressedColor;
    context->setFontColor(c);
    char name[kNameLength + 1] = {};
    // Example: "INTERNAL 75%" draws "INTERNAL" centred in the rect minus its right 30 pixels, and
    // "75%" centred in those 30 pixels. With "INTERNAL" alone the percentage is empty.
    qelCopyText(name, sizeof name, text);
    context->drawString(name, QelRect(rect.left, rect.top, rect.right - kPercentWidth, rect.bottom), 1);
    const char* percent = std::strlen(text) > kPercentStart ? text + kPercentStart : "";
    context->drawString(percent, QelRect(rect.right - kPercentWidth, rect.top, rect.right, rect.bottom), 1);
}

int32_t SideChainBarLabelButton::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) != 0) {
        pressed = true;
        // One click, one notified 1.0; the value drops back to 0.0 at once, unlike the MONITOR
        // toggle.
        value = 1.0;
        notifyValueChanged();
        value = 0.0;
        redraw();
    }
    return kQelMouseHandled;
}

int32_t SideChainBarLabelButton::onMouseMoved(QelPoint&, QelButtonState&)
{
    // Moves are not handled, so the button has no drag behaviour.
    return kQelMouseNotHandled;
}

int32_t SideChainBarLabelButton::onMouseUp(QelPoint&, QelButtonState&)
{
    pressed = false;
    redraw();
    return kQelMouseHandled;
}

int32_t SideChainBarLabelButton::onMouseEntered(QelPoint&, QelButtonState&)
{
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t SideChainBarLabelButton::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    // Leaving also clears pressed, so the pressed colour does not stay when the button is released
    // outside it.
    pressed = false;
    redraw();
    return kQelMouseHandled;
}
