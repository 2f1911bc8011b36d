// The embedded images: the resource table, each PNG's header, and the frame layouts the controls read.
#include "gui/resources/BitmapResourceIds.h"
#include "gui/resources/BitmapResources.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelOffscreenContextWrapper.h"
#include "platform/guikit/OffscreenContext.h"
#include "tests/gui/toolkit/QelPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

using Kelvorn::CQelBitmapWrapper;
using Kelvorn::CQelOffscreenContextWrapper;

namespace {

uint32_t bigEndian(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// One frame of an embedded image drawn into an offscreen of the frame's size at the given zoom, read back
// at a probe point of the frame (unscaled coordinates).
QelColor probeFrame(int32_t id, const QelRect& frame, const QelPoint& offset, const QelPoint& probe, double zoom)
{
    // One decoded bitmap per image for the whole program: the big filmstrips are slow to decode.
    static std::map<int32_t, std::unique_ptr<CQelBitmapWrapper>> decoded;
    std::unique_ptr<CQelBitmapWrapper>& slot = decoded[id];
    if (!slot)
        slot = std::make_unique<CQelBitmapWrapper>(id);
    CQelBitmapWrapper& bitmap = *slot;
    auto* offscreen = new CQelOffscreenContextWrapper(
        Kelvorn::guikit::OffscreenContext::create(frame.getWidth(), frame.getHeight(), zoom));
    offscreen->drawBitmap(&bitmap, frame, offset, 1.0f);
    QelBitmap* image = offscreen->getBitmap();
    const QelColor colour = vt_test::pixelOf(image, static_cast<uint32_t>((probe.x - frame.left) * zoom),
                                             static_cast<uint32_t>((probe.y - frame.top) * zoom));
    delete image;
    offscreen->forget();
    return colour;
}

bool lit(const QelColor& c)
{
    return c.alpha > 120 && c.red > 150;
}

} // namespace

TEST(BitmapResources, IdsWithoutImageGiveNothing)
{
    for (int32_t id : {0, 131, 99992, 12141, -1}) {
        uint32_t size = 77;
        EXPECT_EQ(getBitmapResource(id, &size), nullptr) << id;
        EXPECT_EQ(size, 0u) << id;
    }
}

// Every image is an 8-bit PNG of the size that its users' layouts expect; RGB only for the two photos.
TEST(BitmapResources, EveryImageHasItsPngHeader)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const QelImageSpec& spec : kEmbeddedImageSpecs) {
        uint32_t size = 0;
        const uint8_t* png = getBitmapResource(spec.id, &size);
        ASSERT_NE(png, nullptr) << spec.id;
        ASSERT_GT(size, 33u) << spec.id;
        EXPECT_EQ(std::memcmp(png, kSignature, 8), 0) << spec.id;
        EXPECT_EQ(std::memcmp(png + 12, "IHDR", 4), 0) << spec.id;
        EXPECT_EQ(bigEndian(png + 16), static_cast<uint32_t>(spec.width)) << spec.id;
        EXPECT_EQ(bigEndian(png + 20), static_cast<uint32_t>(spec.height)) << spec.id;
        EXPECT_EQ(png[24], 8) << spec.id;
        EXPECT_EQ(png[25], spec.rgb ? 2 : 6) << spec.id;
        EXPECT_EQ(getBitmapResource(spec.id, nullptr), png);
    }
}

// The middle segment of the read-out digits is lit for 2-6, 8 and 9, dark for 0, 1, 7 and the blank frame:
// each digit frame shows its own digit, and nothing of its neighbours, at both zooms.
TEST(EmbeddedArtwork, DigitFramesShowTheirOwnDigit)
{
    const bool middleLit[11] = {false, false, true, true, true, true, true, false, true, true, false};
    const QelRect frame(0, 0, 22, 30);
    for (double zoom : {1.0, 2.0}) {
        for (int digit = 0; digit < 11; ++digit) {
            const QelPoint offset(0, 30.0 * digit);
            EXPECT_EQ(lit(probeFrame(12140, frame, offset, QelPoint(11, 15), zoom)), middleLit[digit])
                << "digit frame " << digit << " zoom " << zoom;
            // Top edge of the frame: the bottom segment of the digit above must not bleed in.
            EXPECT_FALSE(lit(probeFrame(12140, frame, offset, QelPoint(11, 0.2), zoom))) << digit;
        }
    }
}

// Each of the four switch frames lights the lamp of its own position only.
TEST(EmbeddedArtwork, SwitchFramesLightTheirPosition)
{
    const QelRect frame(0, 0, 163, 40);
    for (double zoom : {1.0, 2.0})
        for (int position = 0; position < 4; ++position)
            for (int lamp = 0; lamp < 4; ++lamp) {
                const QelPoint probe(163.0 / 4.0 * (lamp + 0.5), 6.8);
                const QelColor c = probeFrame(12160, frame, QelPoint(0, 40.0 * position), probe, zoom);
                EXPECT_EQ(c.red > 200 && c.green > 120, lamp == position)
                    << "position " << position << " lamp " << lamp << " zoom " << zoom;
            }
}

// Knob frames run down each column: frame 149 of 299 in 18 columns (17 rows) is column 8, row 13, and
// points to 12 o'clock; frame 0 points to the lower left.
TEST(EmbeddedArtwork, KnobFilmstripMiddleFramePointsUp)
{
    const QelRect frame(0, 0, 48, 48);
    const QelPoint middle(8 * 48.0, 13 * 48.0);
    const QelPoint above(24, 10);
    const QelPoint lowerLeft(24 - 11, 24 + 11);
    for (double zoom : {1.0, 2.0}) {
        const QelColor up = probeFrame(12131, frame, middle, above, zoom);
        // The white pointer against the black cap (thin, so anti-aliased at zoom 1).
        EXPECT_GT(up.red, 130) << zoom;
        EXPECT_GT(up.green, 130) << zoom;
        const QelColor start = probeFrame(12131, frame, QelPoint(0, 0), lowerLeft, zoom);
        EXPECT_GT(start.red, 90) << zoom;
        EXPECT_LT(probeFrame(12131, frame, QelPoint(0, 0), above, zoom).red, 80) << zoom;
        EXPECT_LT(probeFrame(12131, frame, middle, lowerLeft, zoom).red, 80) << zoom;
    }
}
