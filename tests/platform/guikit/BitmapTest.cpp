// Kit bitmaps: PNG decoding, natural-size drawing with offset and alpha, frames without bleeding, pixels.
#include "platform/guikit/Bitmap.h"
#include "platform/guikit/BitmapPixelAccess.h"
#include "platform/guikit/DrawContext.h"
#include "platform/guikit/OffscreenContext.h"
#include "tests/platform/guikit/SurfaceProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kelvorn::guikit;
using vt_test::ImageSurface;

namespace {

// A vertical strip of four 10 x 10 frames (20 x 20 pixels each at scale 2), each one solid colour.
const Color kFrameColors[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

// Draws the four frame colours as 20-pixel bands into a 20 x 80 ARGB32 image and wraps it at scale
// factor 2, giving a 10 x 40 bitmap in points. The caller releases the returned Bitmap with
// forget().
Bitmap* makeStrip()
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 80);
    cairo_t* cr = cairo_create(image);
    for (int i = 0; i < 4; ++i) {
        cairo_set_source_rgb(cr, kFrameColors[i].red / 255.0, kFrameColors[i].green / 255.0,
                             kFrameColors[i].blue / 255.0);
        cairo_rectangle(cr, 0, i * 20, 20, 20);
        cairo_fill(cr);
    }
    // Only the drawing context is destroyed here; the image surface is handed on to the
    // PlatformBitmap.
    cairo_destroy(cr);
    return new Bitmap(std::make_shared<PlatformBitmap>(image, 2.0));
}

// Write callback for cairo's PNG stream: closure is the vector passed alongside it, and each chunk
// is appended in order. Returning success every time lets cairo finish the stream.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

TEST(Bitmap, SizeIsPixelsOverScaleFactor)
{
    Bitmap* strip = makeStrip();
    // 20 pixels / 2 gives 10 points wide, and 80 / 2 gives 40 high.
    EXPECT_DOUBLE_EQ(strip->getWidth(), 10.0);
    EXPECT_DOUBLE_EQ(strip->getHeight(), 40.0);
    strip->forget();
    // A default-constructed Bitmap holds no image and reports zero width.
    Bitmap* empty = new Bitmap();
    EXPECT_DOUBLE_EQ(empty->getWidth(), 0.0);
    empty->forget();
}

// Every pixel of the destination, edges included, shows the chosen frame's colour only.
TEST(Bitmap, FramePickedByOffsetShowsOnlyThatFrameAtAnyZoom)
{
    Bitmap* strip = makeStrip();
    for (double zoom : {1.0, 2.0, 1.5}) {
        for (int frame = 0; frame < 4; ++frame) {
            ImageSurface image(40, 40);
            DrawContext context(image.get(), zoom);
            context.setDrawMode(kAntiAliasing);
            // The 10 x 10 destination together with an offset of frame x 10 points selects exactly
            // one frame of the strip.
            strip->draw(context, {2, 2, 12, 12}, {0, frame * 10.0}, 1.0f);
            // first rounds the scaled left edge, and last is the last whole pixel inside the
            // scaled right edge; at zoom 1.5 these come to 3 and 17.
            const int first = static_cast<int>(2 * zoom + 0.5);
            const int last = static_cast<int>(12 * zoom) - 1;
            for (int y : {first, (first + last) / 2, last})
                for (int x : {first, last}) {
                    const vt_test::Rgba p = image.pixel(x, y);
                    EXPECT_EQ(p.r, kFrameColors[frame].red)
                        << "zoom " << zoom << " frame " << frame << " at " << x << "," << y;
                    EXPECT_EQ(p.g, kFrameColors[frame].green) << "zoom " << zoom << " frame " << frame;
                    EXPECT_EQ(p.b, kFrameColors[frame].blue) << "zoom " << zoom << " frame " << frame;
                }
            // The pixel just past the destination's corner must stay transparent, so nothing is
            // drawn beyond the destination.
            EXPECT_EQ(image.pixel(last + 1, last + 1).a, 0);
        }
    }
    strip->forget();
}

TEST(Bitmap, DrawsAtNaturalSizeWithoutStretching)
{
    Bitmap* strip = makeStrip();
    ImageSurface image(40, 60);
    DrawContext context(image.get());
    // The destination is 30 x 50, but the offset skips three frames and leaves only the 10 x 10
    // yellow frame, drawn unscaled at the top left.
    strip->draw(context, {0, 0, 30, 50}, {0, 30}, 1.0f); // only the last frame (10 x 10) is left
    EXPECT_EQ(image.pixel(5, 5).g, 255);
    // These pixels lie right of and below the 10 x 10 frame and stay transparent. The bitmap is
    // not stretched to fill the destination, and nothing lies below the last frame.
    EXPECT_EQ(image.pixel(15, 5).a, 0);
    EXPECT_EQ(image.pixel(5, 15).a, 0);
    strip->forget();
}

TEST(Bitmap, AlphaScalesOpacity)
{
    Bitmap* strip = makeStrip();
    ImageSurface image(20, 20);
    DrawContext context(image.get());
    strip->draw(context, {0, 0, 10, 10}, {0, 0}, 0.5f);
    // Half alpha gives about 128 of 255; the tolerance allows for rounding.
    EXPECT_NEAR(image.pixel(5, 5).a, 128, 2);
    EXPECT_EQ(image.pixel(5, 5).r, 255);
    // Zero alpha must leave the pixels untouched.
    strip->draw(context, {10, 10, 20, 20}, {0, 0}, 0.0f);
    EXPECT_EQ(image.pixel(15, 15).a, 0);
    strip->forget();
}

TEST(PlatformBitmap, DecodesPngBytesAndRejectsOthers)
{
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 6, 4);
    std::vector<uint8_t> png;
    // A blank 6 x 4 surface is encoded to PNG bytes in memory, then decoded back so its size can
    // be checked.
    ASSERT_EQ(cairo_surface_write_to_png_stream(source, appendBytes, &png), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(source);
    const PlatformBitmapPtr decoded = PlatformBitmap::createFromPng(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->getPixelWidth(), 6);
    EXPECT_EQ(decoded->getPixelHeight(), 4);
    // Half the bytes, three junk bytes, and a null pointer with zero length must each give an
    // empty result.
    EXPECT_FALSE(PlatformBitmap::createFromPng(png.data(), png.size() / 2));
    const uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(PlatformBitmap::createFromPng(junk, sizeof junk));
    EXPECT_FALSE(PlatformBitmap::createFromPng(nullptr, 0));
}

TEST(BitmapPixelAccess, ReadsAndWritesStraightRgbaAndWalksRows)
{
    // A 3 x 2 blank bitmap, so positions run x 0 to 2 and y 0 to 1.
    Bitmap* bitmap = new Bitmap(PlatformBitmap::createBlank(3, 2));
    BitmapPixelAccess* access = BitmapPixelAccess::create(bitmap);
    ASSERT_NE(access, nullptr);
    ASSERT_TRUE(access->setPosition(2, 0));
    access->setColor({200, 100, 50, 128});
    const Color read = access->getColor();
    // Channels are compared within 1 because cairo keeps ARGB32 premultiplied, so at alpha 128 the
    // colour may not come back exactly.
    EXPECT_NEAR(read.red, 200, 1);
    EXPECT_NEAR(read.green, 100, 1);
    EXPECT_NEAR(read.blue, 50, 1);
    EXPECT_EQ(read.alpha, 128);
    // Moving past the row's last pixel wraps to (0, 1), and previous then goes back to (2, 0).
    EXPECT_TRUE(access->next()); // wraps to the next row
    EXPECT_EQ(access->getX(), 0u);
    EXPECT_EQ(access->getY(), 1u);
    EXPECT_TRUE(access->previous());
    EXPECT_EQ(access->getX(), 2u);
    // An out-of-range position is refused and the cursor stays where it was.
    EXPECT_FALSE(access->setPosition(3, 0));
    EXPECT_EQ(access->getX(), 2u);
    ASSERT_TRUE(access->setPosition(2, 1));
    // next at the last pixel and previous at the first pixel both fail.
    EXPECT_FALSE(access->next());
    ASSERT_TRUE(access->setPosition(0, 0));
    EXPECT_FALSE(access->previous());
    access->forget();
    bitmap->forget();
    // A null bitmap gives no access object.
    EXPECT_EQ(BitmapPixelAccess::create(nullptr), nullptr);
}

TEST(OffscreenContext, NeedsAtLeastOnePixelAndCopiesItsImage)
{
    // Half a pixel wide is less than one pixel, so no context is made.
    EXPECT_EQ(OffscreenContext::create(0.5, 10), nullptr);
    OffscreenContext* offscreen = OffscreenContext::create(10, 10);
    ASSERT_NE(offscreen, nullptr);
    offscreen->setFillColor({0, 255, 0, 255});
    offscreen->drawRect({0, 0, 10, 10}, kDrawFilled);
    EXPECT_DOUBLE_EQ(offscreen->getBitmap()->getWidth(), 10.0);
    ImageSurface image(40, 40);
    DrawContext context(image.get(), 2.0);
    // At zoom 2 the 10 x 10 point rectangle at (5, 5) covers pixels 10 to 29, so pixels 12 and 29
    // are green and pixel 31 is clear.
    offscreen->copyTo(context, {5, 5, 15, 15});
    EXPECT_EQ(image.pixel(12, 12).g, 255);
    EXPECT_EQ(image.pixel(29, 29).g, 255);
    EXPECT_EQ(image.pixel(31, 31).a, 0);
    offscreen->forget();
}
