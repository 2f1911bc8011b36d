// Kit draw context: shapes and styles, clip save and restore, zoom, text alignment and 8-bit text.
#include "platform/guikit/DrawContext.h"
#include "platform/guikit/FontDesc.h"
#include "tests/platform/guikit/SurfaceProbe.h"

#include <gtest/gtest.h>

using namespace Kelvorn::guikit;
using vt_test::ImageSurface;

namespace {

constexpr Color kRed{255, 0, 0, 255};

} // namespace

TEST(DrawContext, FilledAndOutlinedRectanglesStayInsideTheirRectangle)
{
    ImageSurface image(40, 40);
    DrawContext context(image.get());
    context.setFillColor(kRed);
    context.setFrameColor({0, 0, 255, 255});
    // The rectangle spans pixels 10 to 19, and the blue outline is drawn on its own edge pixels
    // rather than centred on the boundary.
    context.drawRect({10, 10, 20, 20}, kDrawFilledAndStroked);
    EXPECT_EQ(image.pixel(15, 15).r, 255);
    EXPECT_EQ(image.pixel(10, 15).b, 255); // outline on the edge pixel, inside the rectangle
    EXPECT_EQ(image.pixel(9, 15).a, 0);
    // Pixels 9 and 20 lie just outside the rectangle, so neither fill nor outline spills over.
    EXPECT_EQ(image.pixel(20, 15).a, 0);
}

TEST(DrawContext, ClipIsSavedAndRestoredWithTheState)
{
    ImageSurface image(40, 40);
    DrawContext context(image.get());
    context.setFillColor(kRed);
    // The clip set after saving must be undone by restore, which returns the clip to the whole 40
    // x 40 surface.
    context.saveGlobalState();
    context.setClipRect({0, 0, 10, 10});
    EXPECT_DOUBLE_EQ(context.getClipRect().right, 10.0);
    context.drawRect({0, 0, 40, 40}, kDrawFilled);
    EXPECT_EQ(image.pixel(5, 5).a, 255);
    EXPECT_EQ(image.pixel(15, 15).a, 0);
    context.restoreGlobalState();
    EXPECT_DOUBLE_EQ(context.getClipRect().right, 40.0);
    context.drawRect({0, 0, 40, 40}, kDrawFilled);
    EXPECT_EQ(image.pixel(15, 15).a, 255);
}

TEST(DrawContext, ClipRectIsLimitedToTheSurfaceAndFollowsTheOffset)
{
    ImageSurface image(40, 40);
    DrawContext context(image.get());
    // With an offset of (10, 10), the surface's left edge lies at -10 in offset coordinates. The
    // clip's left of -50 is cut to -10, while its right of 5, inside the surface, is kept.
    context.setOffset({10, 10});
    context.setClipRect({-50, -50, 5, 5});
    const Rect clip = context.getClipRect();
    EXPECT_DOUBLE_EQ(clip.left, -10.0); // the surface's left edge, seen from the offset
    EXPECT_DOUBLE_EQ(clip.right, 5.0);
}

TEST(DrawContext, ZoomScalesEverythingUniformly)
{
    ImageSurface image(40, 40);
    DrawContext context(image.get(), 2.0);
    context.setFillColor(kRed);
    // At zoom 2 the rectangle from 5 to 10 points covers pixels 10 to 19. The surface rectangle is
    // reported in points, 40 / 2 = 20.
    context.drawRect({5, 5, 10, 10}, kDrawFilled);
    EXPECT_EQ(image.pixel(10, 10).a, 255);
    EXPECT_EQ(image.pixel(19, 19).a, 255);
    EXPECT_EQ(image.pixel(20, 20).a, 0);
    EXPECT_EQ(image.pixel(9, 9).a, 0);
    EXPECT_DOUBLE_EQ(context.getSurfaceRect().right, 20.0);
}

TEST(DrawContext, StringWidthNeedsAFont)
{
    ImageSurface image(10, 10);
    DrawContext context(image.get());
    // Without a font, the width comes back as -1 instead of a measurement.
    EXPECT_DOUBLE_EQ(context.getStringWidth("abc"), -1.0);
    FontDesc* font = new FontDesc("Arial", 12);
    context.setFont(font);
    font->forget(); // the context holds its own reference
    const double width = context.getStringWidth("abc");
    // Loose bounds for three letters at 12 points.
    EXPECT_GT(width, 10.0);
    EXPECT_LT(width, 30.0);
}

// Ink of the text sits at the left edge, in the middle or at the right edge of the rectangle.
TEST(DrawContext, AlignsTextInItsRectangleByItsAdvance)
{
    struct Case {
        HoriAlign align;
        int expectFirstNear; // -1: don't care
        int expectLastNear;
    };
    // The rectangle runs from 10 to 110. Left-aligned ink should start near column 10,
    // right-aligned ink should end near column 109, its last pixel, and centred ink should centre
    // on 60; -1 marks an edge a case doesn't check.
    const Case cases[] = {{kLeftText, 10, -1}, {kRightText, -1, 109}, {kCenterText, -1, -1}};
    for (const Case& c : cases) {
        ImageSurface image(120, 30);
        DrawContext context(image.get());
        context.setDrawMode(kAntiAliasing);
        FontDesc* font = new FontDesc("Arial", 14);
        context.setFont(font);
        font->forget();
        context.setFontColor({255, 255, 255, 255});
        context.drawString("HIH", Rect{10, 0, 110, 30}, c.align);
        int first = 0, last = 0;
        image.inkColumns(first, last);
        // first must be non-negative, meaning ink was found, before any positions are compared.
        ASSERT_GE(first, 0) << "align " << c.align;
        if (c.expectFirstNear >= 0) {
            EXPECT_NEAR(first, c.expectFirstNear, 2);
        }
        if (c.expectLastNear >= 0) {
            EXPECT_NEAR(last, c.expectLastNear, 2);
        }
        if (c.align == kCenterText) {
            EXPECT_NEAR((first + last) / 2.0, 60.0, 1.5);
        }
    }
}

TEST(DrawContext, TextIsCentredVerticallyByTheFontMetrics)
{
    ImageSurface image(60, 40);
    DrawContext context(image.get());
    FontDesc* font = new FontDesc("Arial", 12);
    context.setFont(font);
    font->forget();
    context.setFontColor({255, 255, 255, 255});
    context.drawString("x", Rect{0, 0, 60, 40}, kCenterText);
    int top = -1, bottom = -1;
    // Scans every pixel for alpha above 40, ignoring faint anti-aliased fringes, to find the top
    // and bottom ink rows. Their midpoint must be within 3 pixels of 20, the middle of the
    // rectangle.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (image.pixel(x, y).a > 40) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, 20.0, 3.0);
}

// A byte above 127 is a Windows-1252 character, not broken UTF-8: the context keeps drawing.
TEST(DrawContext, EightBitTextDoesNotBlankLaterDrawing)
{
    ImageSurface image(60, 20);
    DrawContext context(image.get());
    FontDesc* font = new FontDesc("Arial", 10);
    context.setFont(font);
    font->forget();
    // Bytes such as 0xE9 and 0x80 do not form valid UTF-8 here, yet both drawing and measuring
    // them must succeed.
    context.drawString("caf\xE9 \x80\x81\xFF", Rect{0, 0, 60, 20}, kLeftText);
    EXPECT_GT(context.getStringWidth("\xE9\xFF"), 0.0);
    // cairo puts a context into an error state on invalid UTF-8 and then ignores all later
    // drawing. The status check and the red square that follows would catch that.
    EXPECT_EQ(cairo_status(context.getCairo()), CAIRO_STATUS_SUCCESS);
    context.setFillColor(kRed);
    context.drawRect({50, 10, 60, 20}, kDrawFilled);
    EXPECT_EQ(image.pixel(55, 15).r, 255);
}

TEST(DrawContext, ClearRectMakesPixelsTransparent)
{
    ImageSurface image(20, 20);
    DrawContext context(image.get());
    context.setFillColor(kRed);
    context.drawRect({0, 0, 20, 20}, kDrawFilled);
    context.clearRect({5, 5, 10, 10});
    // The cleared area covers pixels 5 to 9, so pixel 7 is transparent and pixel 12 keeps the red
    // fill.
    EXPECT_EQ(image.pixel(7, 7).a, 0);
    EXPECT_EQ(image.pixel(12, 12).a, 255);
}
