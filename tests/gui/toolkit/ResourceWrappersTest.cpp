// Bitmap and font wrappers: empty wrappers, ids without images, reference counting.
#include "gui/toolkit/CQelBitmap.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelFontDesc.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "tests/gui/toolkit/QelPixels.h"

#include <gtest/gtest.h>

using Kelvorn::CQelBitmap;
using Kelvorn::CQelBitmapWrapper;
using Kelvorn::CQelFontWrapper;

// Each id without an image still gets an unloaded kit bitmap. It is transparent and reports 200 by
// 175, half of each dimension in the test name.
TEST(CQelBitmapWrapper, IdWithoutImageGivesABlank400By350Image)
{
    // 12141, 0, 131 and 99992 also give no resource in BitmapResources.IdsWithoutImageGiveNothing.
    for (int32_t id : {12141, 0, 131, 99992}) {
        CQelBitmapWrapper bitmap(id);
        auto* kit = dynamic_cast<CQelBitmap*>(bitmap.getKitBitmap());
        ASSERT_NE(kit, nullptr);
        EXPECT_FALSE(kit->isLoaded());
        EXPECT_DOUBLE_EQ(bitmap.getWidth(), 200.0) << id;
        EXPECT_DOUBLE_EQ(bitmap.getHeight(), 175.0) << id;
        EXPECT_EQ(vt_test::pixelOf(&bitmap, 10, 10).alpha, 0);
    }
}

TEST(CQelBitmapWrapper, EmptyWrapperHasNoSizeAndNoPixels)
{
    // Unlike the ids above, -1 creates no kit bitmap, so there is no size and no pixel access.
    // Wrapping a null kit bitmap likewise reports width 0.
    CQelBitmapWrapper empty(-1);
    EXPECT_EQ(empty.getKitBitmap(), nullptr);
    EXPECT_DOUBLE_EQ(empty.getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(empty.getHeight(), 0.0);
    EXPECT_EQ(empty.createPixelAccess(), nullptr);
    CQelBitmapWrapper none(static_cast<Kelvorn::guikit::Bitmap*>(nullptr));
    EXPECT_DOUBLE_EQ(none.getWidth(), 0.0);
}

TEST(CQelBitmapWrapper, RememberAndForgetLeaveItAlive)
{
    CQelBitmapWrapper bitmap(12145);
    bitmap.forget();
    bitmap.forget();
    bitmap.remember();
    // The image is 22 pixels wide and reports 11, the same halving as 400 to 200 above.
    EXPECT_DOUBLE_EQ(bitmap.getWidth(), 11.0);
}

TEST(CQelBitmapWrapper, PixelAccessWalksTheDecodedImage)
{
    CQelBitmapWrapper bitmap(12145); // 22 x 48 pixels
    QelBitmapPixelAcces* access = bitmap.createPixelAccess();
    ASSERT_NE(access, nullptr);
    // Valid positions run 0 to 21 and 0 to 47. x 22 is rejected and leaves x at 21, and next from
    // the last pixel gives false.
    EXPECT_TRUE(access->setPosition(21, 47));
    EXPECT_FALSE(access->setPosition(22, 0));
    EXPECT_EQ(access->getX(), 21u);
    EXPECT_FALSE(access->next());
    // A remember and forget pair leaves the access usable for the reads below.
    access->remember();
    access->forget();
    QelColor colour;
    access->setPosition(11, 12);
    access->getColor(&colour);
    EXPECT_EQ(colour.alpha, 255); // the lamp's bezel
    access->forget();
}

TEST(CQelFontWrapper, NamedFontReportsItsFaceAndSize)
{
    // Style 2 passes through to the font description. remember raises the description's count to
    // 2, and forget brings it back to 1.
    CQelFontWrapper* font = new CQelFontWrapper("Arial", 10, 2);
    EXPECT_STREQ(font->getName(), "Arial");
    EXPECT_DOUBLE_EQ(font->getSize(), 10.0);
    EXPECT_EQ(font->getFontDesc()->getStyle(), 2);
    font->remember();
    EXPECT_EQ(font->getFontDesc()->getReferenceCount(), 2);
    font->forget();
    EXPECT_EQ(font->getFontDesc()->getReferenceCount(), 1);
    font->forget(); // the last reference deletes wrapper and description once
}

TEST(CQelFontWrapper, EmptyFontCountsOnlyItself)
{
    // With a null name there is no description, and the size reads 0 although 12 was passed.
    // Reference counting then runs on the wrapper itself.
    CQelFontWrapper* font = new CQelFontWrapper(nullptr, 12, 0);
    EXPECT_EQ(font->getName(), nullptr);
    EXPECT_DOUBLE_EQ(font->getSize(), 0.0);
    EXPECT_EQ(font->getFontDesc(), nullptr);
    font->remember();
    EXPECT_EQ(font->getReferenceCount(), 2);
    font->forget();
    EXPECT_EQ(font->getReferenceCount(), 1);
    font->forget();
}
