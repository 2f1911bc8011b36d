// Kind code of a control (which view realises it) and the mouse-button and modifier bits its handlers get.
#pragma once

#include <cstdint>

// Kind 0 gets no view; 1 to 9 and 13 a plain control view; 10 a text label, 11 a text edit, 12 an option menu.
using QelControlKind = int32_t;

enum : QelControlKind {
    kQelKindNone = 0,
    kQelKindOnOffButton = 2,
    kQelKindHorizontalSwitch = 4,
    kQelKindAnimKnob = 5,
    kQelKindHorizontalSlider = 7,
    kQelKindKickButton = 8,
    kQelKindTextLabel = 10,
    kQelKindTextEdit = 11,
    kQelKindOptionMenu = 12,
    kQelKindCustom = 13,
};

// The view masks the kit's button state with this before it calls a control (bits 1 to 10).
inline constexpr int32_t kQelButtonStateMask = 0x7fe;

// Bit set handed to mouse handlers.
using QelButtonState = int32_t;

enum : QelButtonState {
    kQelLeftButton = 2,
    kQelMiddleButton = 4,
    kQelRightButton = 8,
    kQelShift = 16,
    kQelControl = 32,
    kQelAlt = 64,
    kQelDoubleClick = 1024,
};

// Mouse handler results: 1 handled (the control keeps the moves and the release), 2 and 3 not handled.
enum : int32_t {
    kQelMouseHandled = 1,
    kQelMouseNotHandled = 2,
    kQelMouseIgnored = 3,
};
