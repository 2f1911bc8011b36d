// Repainting of the kit frame: once per invalidation into the back buffer, expose only copies; zoom scales
// the picture and the hits alike.
#include "KitTestViews.h"

#include "platform/guikit/ViewContainer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace Kelvorn::guikit::test {
namespace {

// Two setDirty calls before a single idle merge into one redraw pass. View a is drawn twice in
// all: once by the first idle and once by that pass. View b keeps its count because its rect at x
// 100..150 lies outside a's damage.
TEST(FrameRepaint, InvalidatedViewsAreDrawnOnceAtTheNextIdle)
{
    EventLog log;
    HeadlessHarness h;
    auto* a = new RecordingView({0, 0, 50, 50}, "a", log);
    auto* b = new RecordingView({100, 0, 150, 50}, "b", log);
    h.frame->addView(a);
    h.frame->addView(b);
    h.frame->idle();
    // These baselines are taken after the first idle, so the checks below count only the work
    // caused by the invalidation.
    const int32_t passes = h.frame->getRedrawCount();
    const int32_t drawsOfB = b->drawCount;

    a->setDirty();
    a->setDirty();
    h.frame->idle();
    h.frame->idle(); // nothing new: no pass
    EXPECT_EQ(h.frame->getRedrawCount(), passes + 1);
    EXPECT_EQ(a->drawCount, 2);
    EXPECT_EQ(b->drawCount, drawsOfB); // outside the invalidated area

    h.frame->exposed({0, 0, 200, 100}); // the window shows the back buffer again without drawing
    EXPECT_EQ(h.frame->getRedrawCount(), passes + 1);
    // Presents run one ahead of redraw passes: each pass presents once here, and the copy made by
    // exposed adds one present without a pass.
    EXPECT_EQ(h.platform->getPresentCount(), passes + 2);
}

TEST(FrameRepaint, OnlyTheDamagedRectanglesReachTheWindow)
{
    EventLog log;
    HeadlessHarness h(400, 200);
    auto* a = new RecordingView({0, 0, 50, 50}, "a", log);
    auto* b = new RecordingView({300, 100, 350, 150}, "b", log);
    auto* c = new RecordingView({50, 0, 100, 50}, "c", log); // touches a
    h.frame->addView(a);
    h.frame->addView(b);
    h.frame->addView(c);
    // At zoom 2 every frame rect doubles in window pixels, so the presented rects below are in
    // doubled coordinates.
    h.frame->setZoom(2.0);
    h.frame->idle();
    // This baseline makes the next check count only the presents caused by the second idle.
    const int32_t presents = h.platform->getPresentCount();

    a->setDirty();
    b->setDirty();
    c->setDirty();
    h.frame->idle();
    // View a spans x 0..50 and view c spans 50..100, so their damage shares the edge x = 50 and
    // merges. View b is far from both and stays a separate rect.
    EXPECT_EQ(h.platform->getPresentCount(), presents + 2) << "a and c as one, b apart; not their bounding box";
    const auto& shown = h.platform->getPresentedRects();
    ASSERT_GE(shown.size(), 2u);
    const auto text = [](const Rect& r) {
        return std::to_string(int(r.left)) + "," + std::to_string(int(r.top)) + "," + std::to_string(int(r.right)) +
               "," + std::to_string(int(r.bottom));
    };
    // Only the last two presents belong to this pass. Sorting their text form makes the check
    // independent of the order in which the frame presents them.
    std::vector<std::string> last{text(shown[shown.size() - 2]), text(shown.back())};
    std::sort(last.begin(), last.end());
    // The merged rect a∪c = {0,0,100,50} doubles to 0,0,200,100, and b = {300,100,350,150} doubles
    // to 600,200,700,300.
    EXPECT_EQ(last, (std::vector<std::string>{"0,0,200,100", "600,200,700,300"})) << "window pixels at 200 %";
}

TEST(FrameRepaint, ContainerBackgroundChildrenAndRemovalShowInTheBackBuffer)
{
    EventLog log;
    HeadlessHarness h;
    const Color grey{30, 30, 30, 255}, blue{0, 0, 200, 255}, red{200, 0, 0, 255};
    h.frame->setBackgroundColor(grey);
    auto* container = new ViewContainer({20, 20, 120, 80});
    container->setBackgroundColor(blue);
    auto* child = new RecordingView({10, 10, 30, 30}, "child", log, red);
    container->addView(child);
    h.frame->addView(container);
    h.frame->idle();
    // Point (5, 5) lies left of the container, which starts at 20, so it shows the frame
    // background.
    EXPECT_EQ(h.pixel(5, 5), argb(grey));
    // Point (25, 25) is inside the container but before the child, which starts at frame 30, so it
    // shows the container's blue.
    EXPECT_EQ(h.pixel(25, 25), argb(blue));
    EXPECT_EQ(h.pixel(35, 35), argb(red)); // child at container (10, 10) = frame (30, 30)

    container->removeView(child);
    h.frame->idle();
    // The idle after removal repaints the child's former area with the container background.
    EXPECT_EQ(h.pixel(35, 35), argb(blue));
}

TEST(FrameZoom, SamePictureScaledAndSameHitsAtEveryZoom)
{
    const Color red{200, 0, 0, 255}, green{0, 160, 0, 255};
    // Zoom 0.7 gives fractional pixels, so the checks below truncate with static_cast the same way
    // on every coordinate.
    for (double zoom : {0.7, 1.0, 2.0, 4.0}) {
        SCOPED_TRACE(zoom);
        EventLog log;
        HeadlessHarness h;
        auto* container = new ViewContainer({100, 0, 200, 100});
        auto* inner = new RecordingView({10, 10, 60, 60}, "inner", log, green);
        container->addView(inner);
        h.frame->addView(new RecordingView({0, 0, 50, 50}, "left", log, red));
        h.frame->addView(container);
        ASSERT_TRUE(h.frame->setZoom(zoom));
        // The window width is the frame width 200 times zoom, truncated; for example 0.7 gives 140
        // and 4.0 gives 800.
        EXPECT_EQ(h.platform->getWidth(), static_cast<int>(200 * zoom));
        h.frame->idle();
        EXPECT_EQ(h.pixel(static_cast<int>(25 * zoom), static_cast<int>(25 * zoom)), argb(red));
        // The inner view sits at container (10..60, 10..60), which is frame (110..160, 10..60);
        // frame point (135, 35) is inside it.
        EXPECT_EQ(h.pixel(static_cast<int>(135 * zoom), static_cast<int>(35 * zoom)), argb(green));
        // Point (75, 75) is inside the container, which has no background colour set here, and
        // under no view, so it reads opaque black.
        EXPECT_EQ(h.pixel(static_cast<int>(75 * zoom), static_cast<int>(75 * zoom)), argb({0, 0, 0, 255}));

        h.platform->click(135 * zoom, 35 * zoom);
        // 135 minus the container's left edge of 100 gives 35 at every zoom, so the click is
        // divided by zoom before it is routed.
        EXPECT_NEAR(inner->lastWhere.x, 35.0, 1e-9);
        h.platform->click(25 * zoom, 25 * zoom);
        std::vector<std::string> presses;
        // Only presses and releases are kept, because the clicks may also produce enter, exit and
        // move events whose number is not checked here.
        for (const std::string& e : log.events)
            if (e.ends_with(":down") || e.ends_with(":up"))
                presses.push_back(e);
        EXPECT_EQ(presses, (std::vector<std::string>{"inner:down", "inner:up", "left:down", "left:up"}));
    }
    HeadlessHarness h;
    EXPECT_FALSE(h.frame->setZoom(0.0));
    // The refused zoom of 0 leaves the previous zoom of 1.0 in place.
    EXPECT_DOUBLE_EQ(h.frame->getZoom(), 1.0);
    // The editor sizes the window in pixels: 0.7 of a 472-pixel-high window is 330 pixels.
    h.frame->setZoom(0.7);
    // setWindowSize takes window pixels, so the size is used as given and is not multiplied by the
    // zoom of 0.7.
    h.frame->setWindowSize(834, 330);
    EXPECT_EQ(h.platform->getWidth(), 834);
    EXPECT_EQ(h.platform->getHeight(), 330);
}

} // namespace
} // namespace Kelvorn::guikit::test
