// Process-wide GUI objects built when the library loads: bitmap holders, fonts, colours.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/resources/GuiBitmapIds.h"
#include "gui/resources/QelBitmapAutoReleaseHandler.h"

#include <cstdint>

class QelFont;

// One holder per image the GUI shows (gui/resources/GuiBitmapIds.h); users take the bitmap and never
// release it.
#define QEL_DECLARE_BITMAP_HOLDER(id) extern QelBitmapAutoReleaseHandler gBitmap##id;
QEL_GUI_BITMAP_IDS(QEL_DECLARE_BITMAP_HOLDER)
#undef QEL_DECLARE_BITMAP_HOLDER

// The holder for a resource id, or null when the GUI keeps none for it.
QelBitmapAutoReleaseHandler* findBitmapHolder(int32_t resourceId);

// Process-wide fonts: made at load with their one reference, never released.
extern QelFont* gFontArial9;       // "Arial" 9: value boxes of the knobs with state backlight
extern QelFont* gFontArial10;      // "Arial" 10: side-chain labels and label buttons
extern QelFont* gFontKnobValue;    // "Arial" 10 bold: value boxes of the edit-box knobs
extern QelFont* gFontInfoText;     // "Arial" 10: information text of the configuration menu
extern QelFont* gFontArial12;      // "Arial" 12: default of text labels, text edits and owner-drawn menus
extern QelFont* gFontArial13;      // "Arial" 13: side-chain panel title
extern QelFont* gFontPresetBar;    // "Arial" 14: preset bar, browser and configuration menu
extern QelFont* gFontDesignerLogo; // "Comic Sans MS" 32: the preset browser's designer display

// Process-wide colours of the preset-bar controls.
extern QelColor gColorGrey184;
extern QelColor gColorGrey219;
extern QelColor gColorGrey250;
