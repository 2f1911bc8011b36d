// Mouse-button, modifier and key codes of the GUI kit, and the results of its mouse handlers.
#pragma once

#include <cstdint>

namespace Kelvorn::guikit {

// Button state bits of kit mouse events: the same values the product's handlers test.
enum Buttons : int32_t {
    kLeftButton = 2,
    kMiddleButton = 4,
    kRightButton = 8,
    kShift = 16,
    kControl = 32,
    kAlt = 64,
    kSuper = 128,
    kDoubleClick = 1024,
};

// Mask of the pressed-button bits and of the modifier bits.
inline constexpr int32_t kButtonMask = kLeftButton | kMiddleButton | kRightButton;
inline constexpr int32_t kModifierMask = 0xF0;

// What a view answers to a mouse event.
enum MouseResult : int32_t {
    kMouseUnused = 0,
    // Handled: the view keeps the moves and the release of this press.
    kMouseHandled = 1,
    kMouseNotHandled = 2,
    // Handled, but the view wants neither the moves nor the release.
    kMouseHandledNoMoves = 3,
};

// Keys the kit's text field understands; printable keys carry their Latin-1 character instead.
enum class VirtualKey : int32_t {
    None = 0,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
    Tab,
    Escape,
};

struct Key {
    // Latin-1 character for printable keys, 0 otherwise.
    unsigned char character = 0;
    VirtualKey virt = VirtualKey::None;
    int32_t modifiers = 0;
};

} // namespace Kelvorn::guikit
