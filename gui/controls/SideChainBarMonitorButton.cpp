// MONITOR toggle: orange while on; hovering previews the other state until a click, then shows the new one.
#include "gui/controls/SideChainBarMonitorButton.h"

#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

namespace {

const QelColor kOnColor{255, 170, 80, 255};
const QelColor kHoverOrange{240, 155, 80, 255};
const QelColor kHoverGrey{160, 160, 160, 255};
const QelColor kPressedOff{127, 127, 124, 200};

} // namespace

// The tag is always kMonitorTag; the constructor takes no tag.
SideChainBarMonitorButton::SideChainBarMonitorButton(const QelRect& rect)
    : QelCustomControl(rect, kMonitorTag, nullptr, kQelKindCustom), font(gFontArial10)
{
    value = 0.0;
}

QelColor SideChainBarMonitorButton::textColor() const
{
    // Any value of 0.5 or more counts as on, the same threshold onMouseDown toggles on.
    const bool on = value >= 0.5;
    QelColor c = on ? kOnColor : color;
    // Trace: off and hovered shows orange (the state a click would give). Pressing turns it on and
    // shows kOnColor. Releasing sets justReleased, so the hover shows orange as confirmation.
    // After leaving and re-entering, the hover shows grey, the preview of switching off.
    if (hover) {
        // Before a click the hover shows the state a click would give; after it, the state just set.
        if (on)
            c = justReleased ? kHoverOrange : kHoverGrey;
        else
            c = justReleased ? kHoverGrey : kHoverOrange;
    }
    // While pressed, the new state shows whatever the hover would give.
    if (pressed)
        c = on ? kOnColor : kPressedOff;
    return c;
}

void SideChainBarMonitorButton::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    if (font != nullptr)
        context->setFont(font);
    context->setFontColor(textColor());
    context->drawString(text, rect, 1);
}

int32_t SideChainBarMonitorButton::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) != 0) {
        pressed = true;
        // The value toggles and stays, so the button keeps its on or off state between clicks.
        value = value >= 0.5 ? 0.0 : 1.0;
        notifyValueChanged();
        redraw();
    }
    return kQelMouseHandled;
}

int32_t SideChainBarMonitorButton::onMouseMoved(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}

int32_t SideChainBarMonitorButton::onMouseUp(QelPoint&, QelButtonState&)
{
    pressed = false;
    // From here the hover colour confirms the state just set instead of previewing the other one.
    justReleased = true;
    redraw();
    return kQelMouseHandled;
}

int32_t SideChainBarMonitorButton::onMouseEntered(QelPoint&, QelButtonState&)
{
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t SideChainBarMonitorButton::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    pressed = false;
    // Leaving ends the confirmation, so the next hover previews again.
    justReleased = false;
    redraw();
    return kQelMouseHandled;
}
