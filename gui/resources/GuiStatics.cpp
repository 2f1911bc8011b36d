// Builds the process-wide GUI objects at library load, in a fixed order; nothing is decoded here and no
// font library is touched (fonts and bitmaps resolve on first use).
#include "gui/resources/GuiStatics.h"

#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "presets/GlobalSettings.h"

#include <array>
#include <utility>

// Static objects of one file are built in the order of their definitions; that order is the load order.

QelBitmapAutoReleaseHandler gBitmap99990(new Kelvorn::CQelBitmapWrapper(99990));
QelBitmapAutoReleaseHandler gBitmap99991(new Kelvorn::CQelBitmapWrapper(99991));

QelFont* gFontKnobValue = new Kelvorn::CQelFontWrapper("Arial", 10, 2);

QelBitmapAutoReleaseHandler gBitmap90061(new Kelvorn::CQelBitmapWrapper(90061));
QelBitmapAutoReleaseHandler gBitmap90033(new Kelvorn::CQelBitmapWrapper(90033));
QelBitmapAutoReleaseHandler gBitmap90014(new Kelvorn::CQelBitmapWrapper(90014));
QelBitmapAutoReleaseHandler gBitmap90017(new Kelvorn::CQelBitmapWrapper(90017));
QelBitmapAutoReleaseHandler gBitmap90068(new Kelvorn::CQelBitmapWrapper(90068));
QelBitmapAutoReleaseHandler gBitmap90063(new Kelvorn::CQelBitmapWrapper(90063));
QelBitmapAutoReleaseHandler gBitmap90064(new Kelvorn::CQelBitmapWrapper(90064));
QelBitmapAutoReleaseHandler gBitmap90015(new Kelvorn::CQelBitmapWrapper(90015));
QelBitmapAutoReleaseHandler gBitmap90067(new Kelvorn::CQelBitmapWrapper(90067));
QelBitmapAutoReleaseHandler gBitmap90001(new Kelvorn::CQelBitmapWrapper(90001));

QelBitmapAutoReleaseHandler gBitmap130(new Kelvorn::CQelBitmapWrapper(130));
QelBitmapAutoReleaseHandler gBitmap142(new Kelvorn::CQelBitmapWrapper(142));
QelBitmapAutoReleaseHandler gBitmap143(new Kelvorn::CQelBitmapWrapper(143));
QelBitmapAutoReleaseHandler gBitmap145(new Kelvorn::CQelBitmapWrapper(145));
QelBitmapAutoReleaseHandler gBitmap148(new Kelvorn::CQelBitmapWrapper(148));
QelBitmapAutoReleaseHandler gBitmap149(new Kelvorn::CQelBitmapWrapper(149));
QelBitmapAutoReleaseHandler gBitmap150(new Kelvorn::CQelBitmapWrapper(150));
QelBitmapAutoReleaseHandler gBitmap12100(new Kelvorn::CQelBitmapWrapper(12100));
QelBitmapAutoReleaseHandler gBitmap12101(new Kelvorn::CQelBitmapWrapper(12101));
QelBitmapAutoReleaseHandler gBitmap12102(new Kelvorn::CQelBitmapWrapper(12102));
QelBitmapAutoReleaseHandler gBitmap12110(new Kelvorn::CQelBitmapWrapper(12110));
QelBitmapAutoReleaseHandler gBitmap12120(new Kelvorn::CQelBitmapWrapper(12120));
QelBitmapAutoReleaseHandler gBitmap12121(new Kelvorn::CQelBitmapWrapper(12121));
QelBitmapAutoReleaseHandler gBitmap12130(new Kelvorn::CQelBitmapWrapper(12130));
QelBitmapAutoReleaseHandler gBitmap12131(new Kelvorn::CQelBitmapWrapper(12131));
QelBitmapAutoReleaseHandler gBitmap12133(new Kelvorn::CQelBitmapWrapper(12133));
QelBitmapAutoReleaseHandler gBitmap12135(new Kelvorn::CQelBitmapWrapper(12135));
QelBitmapAutoReleaseHandler gBitmap12138(new Kelvorn::CQelBitmapWrapper(12138));
QelBitmapAutoReleaseHandler gBitmap12139(new Kelvorn::CQelBitmapWrapper(12139));
QelBitmapAutoReleaseHandler gBitmap12140(new Kelvorn::CQelBitmapWrapper(12140));
QelBitmapAutoReleaseHandler gBitmap12142(new Kelvorn::CQelBitmapWrapper(12142));
QelBitmapAutoReleaseHandler gBitmap12143(new Kelvorn::CQelBitmapWrapper(12143));
QelBitmapAutoReleaseHandler gBitmap12144(new Kelvorn::CQelBitmapWrapper(12144));
QelBitmapAutoReleaseHandler gBitmap12145(new Kelvorn::CQelBitmapWrapper(12145));
QelBitmapAutoReleaseHandler gBitmap12146(new Kelvorn::CQelBitmapWrapper(12146));
QelBitmapAutoReleaseHandler gBitmap12147(new Kelvorn::CQelBitmapWrapper(12147));
QelBitmapAutoReleaseHandler gBitmap12152(new Kelvorn::CQelBitmapWrapper(12152));
QelBitmapAutoReleaseHandler gBitmap12153(new Kelvorn::CQelBitmapWrapper(12153));
QelBitmapAutoReleaseHandler gBitmap12154(new Kelvorn::CQelBitmapWrapper(12154));
QelBitmapAutoReleaseHandler gBitmap12155(new Kelvorn::CQelBitmapWrapper(12155));
QelBitmapAutoReleaseHandler gBitmap12156(new Kelvorn::CQelBitmapWrapper(12156));
QelBitmapAutoReleaseHandler gBitmap12157(new Kelvorn::CQelBitmapWrapper(12157));
QelBitmapAutoReleaseHandler gBitmap12160(new Kelvorn::CQelBitmapWrapper(12160));
QelBitmapAutoReleaseHandler gBitmap12165(new Kelvorn::CQelBitmapWrapper(12165));
QelBitmapAutoReleaseHandler gBitmap12166(new Kelvorn::CQelBitmapWrapper(12166));
QelBitmapAutoReleaseHandler gBitmap12167(new Kelvorn::CQelBitmapWrapper(12167));
QelBitmapAutoReleaseHandler gBitmap12168(new Kelvorn::CQelBitmapWrapper(12168));
QelBitmapAutoReleaseHandler gBitmap12170(new Kelvorn::CQelBitmapWrapper(12170));
QelBitmapAutoReleaseHandler gBitmap12171(new Kelvorn::CQelBitmapWrapper(12171));
QelBitmapAutoReleaseHandler gBitmap12400(new Kelvorn::CQelBitmapWrapper(12400));

QelFont* gFontArial13 = new Kelvorn::CQelFontWrapper("Arial", 13, 0);
QelFont* gFontArial12 = new Kelvorn::CQelFontWrapper("Arial", 12, 0);
QelFont* gFontArial10 = new Kelvorn::CQelFontWrapper("Arial", 10, 0);
QelFont* gFontArial9 = new Kelvorn::CQelFontWrapper("Arial", 9, 0);

namespace {
// gHintsEnabled and gZoomPercent from the settings store, between the two groups of fonts.
const bool gGuiSettingsRead = (readGuiGlobalSettings(), true);
} // namespace

QelFont* gFontPresetBar = new Kelvorn::CQelFontWrapper("Arial", 14, 0);
QelFont* gFontInfoText = new Kelvorn::CQelFontWrapper("Arial", 10, 0);
QelFont* gFontDesignerLogo = new Kelvorn::CQelFontWrapper("Comic Sans MS", 32, 0);

QelColor gColorGrey184(184, 184, 184, 255);
QelColor gColorGrey219(219, 219, 219, 255);
QelColor gColorGrey250(250, 250, 250, 255);

QelBitmapAutoReleaseHandler* findBitmapHolder(int32_t resourceId)
{
    static const std::array<std::pair<int32_t, QelBitmapAutoReleaseHandler*>, 52> holders = {{
        {99990, &gBitmap99990},
        {99991, &gBitmap99991},
        {90061, &gBitmap90061},
        {90033, &gBitmap90033},
        {90014, &gBitmap90014},
        {90017, &gBitmap90017},
        {90068, &gBitmap90068},
        {90063, &gBitmap90063},
        {90064, &gBitmap90064},
        {90015, &gBitmap90015},
        {90067, &gBitmap90067},
        {90001, &gBitmap90001},
        {130, &gBitmap130},
        {142, &gBitmap142},
        {143, &gBitmap143},
        {145, &gBitmap145},
        {148, &gBitmap148},
        {149, &gBitmap149},
        {150, &gBitmap150},
        {12100, &gBitmap12100},
        {12101, &gBitmap12101},
        {12102, &gBitmap12102},
        {12110, &gBitmap12110},
        {12120, &gBitmap12120},
        {12121, &gBitmap12121},
        {12130, &gBitmap12130},
        {12131, &gBitmap12131},
        {12133, &gBitmap12133},
        {12135, &gBitmap12135},
        {12138, &gBitmap12138},
        {12139, &gBitmap12139},
        {12140, &gBitmap12140},
        {12142, &gBitmap12142},
        {12143, &gBitmap12143},
        {12144, &gBitmap12144},
        {12145, &gBitmap12145},
        {12146, &gBitmap12146},
        {12147, &gBitmap12147},
        {12152, &gBitmap12152},
        {12153, &gBitmap12153},
        {12154, &gBitmap12154},
        {12155, &gBitmap12155},
        {12156, &gBitmap12156},
        {12157, &gBitmap12157},
        {12160, &gBitmap12160},
        {12165, &gBitmap12165},
        {12166, &gBitmap12166},
        {12167, &gBitmap12167},
        {12168, &gBitmap12168},
        {12170, &gBitmap12170},
        {12171, &gBitmap12171},
        {12400, &gBitmap12400},
    }};
    for (const auto& [id, holder] : holders)
        if (id == resourceId) return holder;
    return nullptr;
}
