// X11 key, button and modifier state translated to the kit's codes.
#include "platform/guikit/X11PlatformFrame.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace Kelvorn::guikit {

// Only Shift, Control, Mod1 and Mod4 are mapped; other masks such as Lock and Mod2 are dropped, so
// Caps Lock or Num Lock never show as modifiers.
int32_t x11Modifiers(unsigned int state)
{
    int32_t bits = 0;
    if (state & ShiftMask)
        bits |= kShift;
    if (state & ControlMask)
        bits |= kControl;
    if (state & Mod1Mask)
        bits |= kAlt;
    if (state & Mod4Mask)
        bits |= kSuper;
    return bits;
}

int32_t x11ButtonsFromState(unsigned int state)
{
    // Motion events carry the buttons held as state bits, reported together with the modifiers.
    int32_t bits = x11Modifiers(state);
    if (state & Button1Mask)
        bits |= kLeftButton;
    if (state & Button2Mask)
        bits |= kMiddleButton;
    if (state & Button3Mask)
        bits |= kRightButton;
    return bits;
}

// Buttons 4 and 5 (the wheel) and any higher button give 0, which callers take as no button.
int32_t x11ButtonBit(unsigned int button)
{
    switch (button) {
    case Button1: return kLeftButton;
    case Button2: return kMiddleButton;
    case Button3: return kRightButton;
    default: return 0;
    }
}

Key x11TranslateKey(XEvent& event)
{
    Key key;
    key.modifiers = x11Modifiers(event.xkey.state);
    char buffer[8] = {};
    KeySym sym = NoSymbol;
    // count is the number of text bytes written; with no compose status, no compose sequence is
    // kept between calls.
    const int count = XLookupString(&event.xkey, buffer, sizeof(buffer), &sym, nullptr);
    // Editing and navigation keys return with the virtual key alone and no character; keypad
    // variants map to the same key.
    switch (sym) {
    case XK_BackSpace: key.virt = VirtualKey::Backspace; return key;
    case XK_Delete:
    case XK_KP_Delete: key.virt = VirtualKey::Delete; return key;
    case XK_Left:
    case XK_KP_Left: key.virt = VirtualKey::Left; return key;
    case XK_Right:
    case XK_KP_Right: key.virt = VirtualKey::Right; return key;
    case XK_Home:
    case XK_KP_Home: key.virt = VirtualKey::Home; return key;
    case XK_End:
    case XK_KP_End: key.virt = VirtualKey::End; return key;
    case XK_Return:
    case XK_KP_Enter: key.virt = VirtualKey::Enter; return key;
    case XK_Tab:
    case XK_ISO_Left_Tab: key.virt = VirtualKey::Tab; return key;
    case XK_Escape: key.virt = VirtualKey::Escape; return key;
    default: break;
    }
    // Latin-1 keysyms equal their character codes; XLookupString gives them in the same encoding.
    if (sym >= 0x20 && sym <= 0xff)
        key.character = static_cast<unsigned char>(sym);
    else if (count == 1)
        key.character = static_cast<unsigned char>(buffer[0]);
    // A key matching no case and giving no single byte, such as a function key, comes back with
    // its modifiers only.
    return key;
}

} // namespace Kelvorn::guikit
