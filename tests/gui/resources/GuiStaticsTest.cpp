// Process-wide GUI objects: built at load without decoding, fonts and colours as the product names them.
#include "gui/resources/GuiStatics.h"
#include "gui/engine/QelFont.h"
#include "gui/toolkit/CQelBitmap.h"
#include "gui/toolkit/CQelBitmapWrapper.h"

#include <gtest/gtest.h>

#include <string>

using Kelvorn::CQelBitmap;
using Kelvorn::CQelBitmapWrapper;

namespace {

// Unwraps a holder's engine bitmap to its kit bitmap. Gives null when no holder exists for the id
// or the kit bitmap is not a CQelBitmap.
CQelBitmap* kitOf(int32_t id)
{
    QelBitmapAutoReleaseHandler* holder = findBitmapHolder(id);
    return holder ? dynamic_cast<CQelBitmap*>(CQelBitmapWrapper::kitBitmapOf(holder->getBitmap())) : nullptr;
}

// Ids that must have a holder once the library is loaded. For each one, the loop below checks the
// resource id and that it is still undecoded.
const int32_t kHeldIds[] = {99990, 99991, 90061, 90033, 90014, 90017, 90068, 90063, 90064, 90015, 90067, 90001, 130,
                            142,   143,   145,   148,   149,   150,   12100, 12101, 12102, 12110, 12120, 12121, 12130,
                            12131, 12133, 12135, 12138, 12139, 12140, 12142, 12143, 12144, 12145, 12146, 12147, 12152,
                            12153, 12154, 12155, 12156, 12157, 12160, 12165, 12166, 12167, 12168, 12170, 12171, 12400};

} // namespace

// Runs first in this program: nothing has drawn or measured a bitmap yet.
TEST(GuiStatics, LoadBuildsEveryHolderWithoutDecoding)
{
    for (int32_t id : kHeldIds) {
        CQelBitmap* kit = kitOf(id);
        ASSERT_NE(kit, nullptr) << id;
        EXPECT_EQ(kit->getResourceId(), id);
        // Holding a bitmap does not decode it. This only holds while no earlier test has drawn or
        // measured it.
        EXPECT_FALSE(kit->isLoaded()) << id;
    }
    EXPECT_EQ(findBitmapHolder(12300), nullptr); // embedded but shown by nothing
    EXPECT_EQ(findBitmapHolder(90002), nullptr);
}

TEST(GuiStatics, MainBackgroundMeasuresTheEditorAndDecodesOnce)
{
    // Measuring the width is what decodes the image, so isLoaded turns true only after getWidth.
    QelBitmap* background = gBitmap12100.getBitmap();
    CQelBitmap* kit = kitOf(12100);
    EXPECT_DOUBLE_EQ(background->getWidth(), 1192.0);
    ASSERT_TRUE(kit->isLoaded());
    // The pointer is kept so that measuring the height afterwards can be shown to reuse this
    // decoded bitmap rather than decode again.
    const auto* decoded = kit->getPlatformBitmap();
    EXPECT_DOUBLE_EQ(background->getHeight(), 232.5);
    EXPECT_EQ(kit->getPlatformBitmap(), decoded);
    // The decoded platform bitmap carries a scale factor of 2.0.
    EXPECT_DOUBLE_EQ(decoded->getScaleFactor(), 2.0);
}

TEST(GuiStatics, FontsHaveTheirFacesAndSizes)
{
    // Pairs each global font with the face and size it must report. gFontKnobValue and
    // gFontInfoText share Arial 10 with gFontArial10.
    struct Case {
        QelFont* font;
        const char* name;
        double size;
    };
    const Case cases[] = {{gFontArial9, "Arial", 9},     {gFontArial10, "Arial", 10},
                          {gFontKnobValue, "Arial", 10}, {gFontInfoText, "Arial", 10},
                          {gFontArial12, "Arial", 12},   {gFontArial13, "Arial", 13},
                          {gFontPresetBar, "Arial", 14}, {gFontDesignerLogo, "Comic Sans MS", 32}};
    for (const Case& c : cases) {
        ASSERT_NE(c.font, nullptr);
        EXPECT_STREQ(c.font->getName(), c.name);
        EXPECT_DOUBLE_EQ(c.font->getSize(), c.size);
    }
}

TEST(GuiStatics, PresetBarGreys)
{
    // Each grey is opaque with three equal channels, and the number in its name is that channel
    // value.
    EXPECT_EQ(gColorGrey184, QelColor(184, 184, 184, 255));
    EXPECT_EQ(gColorGrey219, QelColor(219, 219, 219, 255));
    EXPECT_EQ(gColorGrey250, QelColor(250, 250, 250, 255));
}
