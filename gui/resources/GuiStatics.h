// Process-wide GUI objects built when the library loads: bitmap holders, fonts, colours.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/resources/QelBitmapAutoReleaseHandler.h"

#include <cstdint>

class QelFont;

// One holder per image the GUI shows; users take the bitmap and never release it.
// Side-chain slider: handle, background.
extern QelBitmapAutoReleaseHandler gBitmap99990;
extern QelBitmapAutoReleaseHandler gBitmap99991;

// Designer photos shown by the designer table, in its row order.
extern QelBitmapAutoReleaseHandler gBitmap90061;
extern QelBitmapAutoReleaseHandler gBitmap90033;
extern QelBitmapAutoReleaseHandler gBitmap90014;
extern QelBitmapAutoReleaseHandler gBitmap90017;
extern QelBitmapAutoReleaseHandler gBitmap90068;
extern QelBitmapAutoReleaseHandler gBitmap90063;
extern QelBitmapAutoReleaseHandler gBitmap90064;
extern QelBitmapAutoReleaseHandler gBitmap90015;
extern QelBitmapAutoReleaseHandler gBitmap90067;
extern QelBitmapAutoReleaseHandler gBitmap90001;

// The editor's images.
extern QelBitmapAutoReleaseHandler gBitmap130;
extern QelBitmapAutoReleaseHandler gBitmap142;
extern QelBitmapAutoReleaseHandler gBitmap143;
extern QelBitmapAutoReleaseHandler gBitmap145;
extern QelBitmapAutoReleaseHandler gBitmap148;
extern QelBitmapAutoReleaseHandler gBitmap149;
extern QelBitmapAutoReleaseHandler gBitmap150;
extern QelBitmapAutoReleaseHandler gBitmap12100;
extern QelBitmapAutoReleaseHandler gBitmap12101;
extern QelBitmapAutoReleaseHandler gBitmap12102;
extern QelBitmapAutoReleaseHandler gBitmap12110;
extern QelBitmapAutoReleaseHandler gBitmap12120;
extern QelBitmapAutoReleaseHandler gBitmap12121;
extern QelBitmapAutoReleaseHandler gBitmap12130;
extern QelBitmapAutoReleaseHandler gBitmap12131;
extern QelBitmapAutoReleaseHandler gBitmap12133;
extern QelBitmapAutoReleaseHandler gBitmap12135;
extern QelBitmapAutoReleaseHandler gBitmap12138;
extern QelBitmapAutoReleaseHandler gBitmap12139;
extern QelBitmapAutoReleaseHandler gBitmap12140;
extern QelBitmapAutoReleaseHandler gBitmap12142;
extern QelBitmapAutoReleaseHandler gBitmap12143;
extern QelBitmapAutoReleaseHandler gBitmap12144;
extern QelBitmapAutoReleaseHandler gBitmap12145;
extern QelBitmapAutoReleaseHandler gBitmap12146;
extern QelBitmapAutoReleaseHandler gBitmap12147;
extern QelBitmapAutoReleaseHandler gBitmap12152;
extern QelBitmapAutoReleaseHandler gBitmap12153;
extern QelBitmapAutoReleaseHandler gBitmap12154;
extern QelBitmapAutoReleaseHandler gBitmap12155;
extern QelBitmapAutoReleaseHandler gBitmap12156;
extern QelBitmapAutoReleaseHandler gBitmap12157;
extern QelBitmapAutoReleaseHandler gBitmap12160;
extern QelBitmapAutoReleaseHandler gBitmap12165;
extern QelBitmapAutoReleaseHandler gBitmap12166;
extern QelBitmapAutoReleaseHandler gBitmap12167;
extern QelBitmapAutoReleaseHandler gBitmap12168;
extern QelBitmapAutoReleaseHandler gBitmap12170;
extern QelBitmapAutoReleaseHandler gBitmap12171;
extern QelBitmapAutoReleaseHandler gBitmap12400;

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
