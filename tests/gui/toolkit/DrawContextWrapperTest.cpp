// Engine drawing on the kit: styles, alignment, clip, origin of offscreen contexts, the case without surface.
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "gui/toolkit/CQelOffscreenContextWrapper.h"
#include "tests/gui/toolkit/QelPixels.h"

#include <gtest/gtest.h>

#include <memory>

using Kelvorn::CQelFontWrapper;
using Kelvorn::CQelOffscreenContextWrapper;
using vt_test::pixelOf;

namespace {

// Opaque red, used as fill and frame colour throughout.
const QelColor kRed(255, 0, 0, 255);

// Owns one created offscreen context and the first bitmap taken from it. The destructor deletes
// that bitmap and drops the context's reference with forget.
struct Offscreen {
    explicit Offscreen(double w, double h) : context(CQelOffscreenContextWrapper::create(w, h)) {}
    ~Offscreen()
    {
        delete bitmap;
        context->forget();
    }
    QelBitmap* snapshot()
    {
        // The first bitmap is kept and returned on every later call, so it is deleted exactly
        // once.
        if (!bitmap)
            bitmap = context->getBitmap();
        return bitmap;
    }
    CQelOffscreenContextWrapper* context;
    QelBitmap* bitmap = nullptr;
};

bool isBlank(QelBitmap* bitmap, uint32_t w, uint32_t h)
{
    // inkColumns leaves first at -1 when no column holds a pixel with alpha above 40.
    int first = 0, last = 0;
    vt_test::inkColumns(bitmap, w, h, first, last);
    return first < 0;
}

} // namespace

TEST(QelDrawContext, UnknownStylesDrawNothing)
{
    Offscreen off(20, 20);
    off.context->setFillColor(kRed);
    off.context->setFrameColor(kRed);
    const QelRect r(0, 0, 20, 20);
    const QelPoint triangle[3] = {{0, 0}, {20, 0}, {0, 20}};
    // Styles 3, -1 and 7 draw nothing even with both colours set. Style 1 fills, as the red pixel
    // at (2, 2) inside the triangle shows.
    off.context->drawRect(r, 3);
    off.context->drawEllipse(r, -1);
    off.context->drawArc(r, 0.0f, 180.0f, 3);
    off.context->drawPolygon(triangle, 3, 7);
    EXPECT_TRUE(isBlank(off.snapshot(), 20, 20));
    off.context->drawPolygon(triangle, 3, 1);
    EXPECT_EQ(pixelOf(off.snapshot(), 2, 2).red, 255);
}

TEST(QelDrawContext, AnyAlignmentOtherThanLeftOrRightCentres)
{
    // Draws TEST in white 12-point Arial across a 100 by 20 offscreen with the given alignment. It
    // reports the first and last inked columns.
    auto inkFor = [](int32_t align, int& first, int& last) {
        Offscreen off(100, 20);
        CQelFontWrapper* font = new CQelFontWrapper("Arial", 12, 0);
        off.context->setFont(font);
        // The test relies on the context still holding the font after the creator's forget.
        font->forget();
        off.context->setFontColor(QelColor(255, 255, 255, 255));
        off.context->drawString("TEST", QelRect(0, 0, 100, 20), align);
        vt_test::inkColumns(off.snapshot(), 100, 20, first, last);
    };
    int centreFirst = 0, centreLast = 0;
    inkFor(1, centreFirst, centreLast);
    ASSERT_GE(centreFirst, 0);
    // Alignment 1 centres: the midpoint of the inked columns lies within 1.5 of column 50, the
    // middle of the 100-wide rectangle.
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 50.0, 1.5);
    // 3, 7 and -1 give exactly the columns of 1, so every value other than 0 and 2 centres.
    for (int32_t align : {3, 7, -1}) {
        int first = 0, last = 0;
        inkFor(align, first, last);
        EXPECT_EQ(first, centreFirst) << "align " << align;
        EXPECT_EQ(last, centreLast) << "align " << align;
    }
    int leftFirst = 0, leftLast = 0, rightFirst = 0, rightLast = 0;
    inkFor(0, leftFirst, leftLast);
    inkFor(2, rightFirst, rightLast);
    // 0 aligns left, with ink starting before column 3. 2 aligns right, with ink reaching past
    // column 96.
    EXPECT_LT(leftFirst, 3);
    EXPECT_GT(rightLast, 96);
}

TEST(QelDrawContext, ClipIsReportedNormalised)
{
    Offscreen off(60, 40);
    // The corners are given reversed. getClipRect fills and returns the passed rectangle with left
    // 10, top 0, right 50, bottom 30.
    off.context->setClipRect(QelRect(50, 30, 10, 0));
    QelRect clip;
    EXPECT_EQ(off.context->getClipRect(&clip), &clip);
    EXPECT_DOUBLE_EQ(clip.left, 10.0);
    EXPECT_DOUBLE_EQ(clip.right, 50.0);
    EXPECT_DOUBLE_EQ(clip.top, 0.0);
    EXPECT_DOUBLE_EQ(clip.bottom, 30.0);
    off.context->setFillColor(kRed);
    off.context->drawRect(QelRect(0, 0, 60, 40), 1);
    // The full-size fill lands only inside the clip: (5, 5) lies left of x 10 and stays
    // transparent, while (20, 5) becomes opaque.
    EXPECT_EQ(pixelOf(off.snapshot(), 5, 5).alpha, 0);
    EXPECT_EQ(pixelOf(off.snapshot(), 20, 5).alpha, 255);
    off.context->resetClipRect();
    off.context->getClipRect(&clip);
    // After the reset, the clip spans the whole 60-wide offscreen again.
    EXPECT_DOUBLE_EQ(clip.right, 60.0);
}

// The origin moves rectangles, clips and the pen but not drawLine, drawStringAt or drawPolygon.
TEST(QelDrawContext, OffscreenOriginShiftsMostPositions)
{
    Offscreen off(40, 40);
    off.context->setOrigin(QelPoint(10, 20));
    off.context->setFillColor(kRed);
    off.context->setFrameColor(QelColor(0, 255, 0, 255));
    // With origin (10, 20), this rectangle covers (10, 20) to (15, 25). Pixel (12, 22) is red, and
    // (15, 25), on the far edges, stays empty.
    off.context->drawRect(QelRect(0, 0, 5, 5), 1);
    off.context->drawLine(0, 0, 5, 5);
    QelBitmap* image = off.snapshot();
    EXPECT_EQ(pixelOf(image, 12, 22).red, 255);
    EXPECT_EQ(pixelOf(image, 15, 25).alpha, 0);
    // The line is not shifted by the origin, so its pixel (2, 2) is green.
    EXPECT_EQ(pixelOf(image, 2, 2).green, 255);
    QelRect clip;
    off.context->setClipRect(QelRect(0, 0, 10, 10));
    off.context->getClipRect(&clip);
    // The clip reads back as it was set, in origin-relative coordinates.
    EXPECT_DOUBLE_EQ(clip.left, 0.0);
    EXPECT_DOUBLE_EQ(clip.right, 10.0);
    off.context->moveTo(QelPoint(1, 1));
    // The pen position is reported with the origin added: 1 plus 10 gives 11.
    EXPECT_DOUBLE_EQ(off.context->getPenPosition().x, 11.0);
}

TEST(QelDrawContext, WithoutSurfaceOnlyThePenMoves)
{
    // A width of 0.5 leaves no surface. The pen still follows moveTo and lineTo, text measures 0,
    // drawRect does nothing, and the clip query leaves its argument untouched.
    Offscreen off(0.5, 10);
    EXPECT_EQ(off.context->getOffscreen(), nullptr);
    EXPECT_EQ(off.context->getBitmap(), nullptr);
    off.context->moveTo(QelPoint(1, 2));
    off.context->lineTo(QelPoint(7, 9));
    EXPECT_DOUBLE_EQ(off.context->getPenPosition().x, 7.0);
    EXPECT_DOUBLE_EQ(off.context->getPenPosition().y, 9.0);
    EXPECT_DOUBLE_EQ(off.context->getStringWidth("abc"), 0.0);
    off.context->drawRect(QelRect(0, 0, 5, 5), 1);
    QelRect clip(1, 2, 3, 4);
    off.context->getClipRect(&clip);
    EXPECT_DOUBLE_EQ(clip.right, 3.0); // unchanged
}

TEST(QelDrawContext, StringWidthNeedsAFont)
{
    Offscreen off(20, 20);
    // Without a font the width is -1, which differs from the 0 a context without surface returns.
    EXPECT_DOUBLE_EQ(off.context->getStringWidth("abc"), -1.0);
    CQelFontWrapper* font = new CQelFontWrapper("Arial", 12, 2);
    off.context->setFont(font);
    font->forget();
    EXPECT_GT(off.context->getStringWidth("abc"), 0.0);
}

TEST(QelOffscreenContext, CopiesItsImageIntoAnotherContextOpaque)
{
    Offscreen source(10, 10);
    source.context->setFillColor(kRed);
    source.context->drawRect(QelRect(0, 0, 10, 10), 1);
    Offscreen target(30, 30);
    // The 10 by 10 red image lands in target rectangle (10, 10) to (20, 20). Target pixels on
    // either side, at (5, 5) and (25, 25), stay transparent.
    source.context->copyTo(target.context, QelRect(10, 10, 20, 20));
    EXPECT_EQ(pixelOf(target.snapshot(), 15, 15).red, 255);
    EXPECT_EQ(pixelOf(target.snapshot(), 5, 5).alpha, 0);
    EXPECT_EQ(pixelOf(target.snapshot(), 25, 25).alpha, 0);
}

TEST(QelOffscreenContext, ReferencesKeepItAlive)
{
    CQelOffscreenContextWrapper* context = CQelOffscreenContextWrapper::create(10, 10);
    // remember and forget balance out, so the creator's reference is the one the final forget
    // releases.
    context->remember();
    context->forget();
    context->setFillColor(kRed); // still alive: the creator's reference remains
    context->drawRect(QelRect(0, 0, 1, 1), 1);
    context->forget();
}
