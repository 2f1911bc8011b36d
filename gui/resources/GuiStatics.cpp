// Builds the process-wide GUI objects at library load, in a fixed order; nothing is decoded here and no
// font library is touched (fonts and bitmaps resolve on first use).
#include "gui/resources/GuiStatics.h"

#include "gui/engine/QelEngineServices.h"
#include "presets/GlobalSettings.h"

#include <array>
#include <utility>

// Static objects of one file are built in the order of their definitions; that order is the load order.

#define QEL_DEFINE_BITMAP_HOLDER(id) QelBitmapAutoReleaseHandler gBitmap##id(qelCreateBitmap(id));

QEL_SIDECHAIN_BITMAP_IDS(QEL_DEFINE_BITMAP_HOLDER)

QelFont* gFontKnobValue = qelCreateFont("Arial", 10, 2);

QEL_DESIGNER_PHOTO_BITMAP_IDS(QEL_DEFINE_BITMAP_HOLDER)
QEL_EDITOR_BITMAP_IDS(QEL_DEFINE_BITMAP_HOLDER)

#undef QEL_DEFINE_BITMAP_HOLDER

QelFont* gFontArial13 = qelCreateFont("Arial", 13, 0);
QelFont* gFontArial12 = qelCreateFont("Arial", 12, 0);
QelFont* gFontArial10 = qelCreateFont("Arial", 10, 0);
QelFont* gFontArial9 = qelCreateFont("Arial", 9, 0);

namespace {
// gHintsEnabled and gZoomPercent from the settings store, between the two groups of fonts.
const bool gGuiSettingsRead = (readGuiGlobalSettings(), true);
} // namespace

QelFont* gFontPresetBar = qelCreateFont("Arial", 14, 0);
QelFont* gFontInfoText = qelCreateFont("Arial", 10, 0);
QelFont* gFontDesignerLogo = qelCreateFont("Comic Sans MS", 32, 0);

QelColor gColorGrey184(184, 184, 184, 255);
QelColor gColorGrey219(219, 219, 219, 255);
QelColor gColorGrey250(250, 250, 250, 255);

QelBitmapAutoReleaseHandler* findBitmapHolder(int32_t resourceId)
{
#define QEL_BITMAP_HOLDER_ROW(id) std::pair<int32_t, QelBitmapAutoReleaseHandler*>{id, &gBitmap##id},
    static const std::array holders{QEL_GUI_BITMAP_IDS(QEL_BITMAP_HOLDER_ROW)};
#undef QEL_BITMAP_HOLDER_ROW
    for (const auto& [id, holder] : holders)
        if (id == resourceId)
            return holder;
    return nullptr;
}
