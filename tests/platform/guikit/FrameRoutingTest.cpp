// Mouse routing of the kit frame: capture, pass-through, swallowing, enter and exit, wheel, double click.
#include "KitTestViews.h"

#include "platform/guikit/ViewContainer.h"

#include <gtest/gtest.h>

namespace Kelvorn::guikit::test {
namespace {

class FrameRouting : public ::testing::Test {
protected:
    FrameRouting()
    {
        // Frame 200 x 100: a container at (100, 0) holding "inner" at its (10, 10); "left" at (0, 0).
        left = new RecordingView({0, 0, 50, 50}, "left", log);
        container = new ViewContainer({100, 0, 200, 100});
        inner = new RecordingView({10, 10, 40, 40}, "inner", log);
        container->addView(inner);
        h.frame->addView(left);
        h.frame->addView(container);
    }

    EventLog log;
    HeadlessHarness h;
    RecordingView* left;
    ViewContainer* container;
    RecordingView* inner;
};

TEST_F(FrameRouting, HandledPressCapturesMovesAndReleaseInContainerCoordinates)
{
    h.platform->mouseDown(115, 15, kLeftButton);
    EXPECT_DOUBLE_EQ(inner->lastWhere.x, 15.0); // container-local: the same system as the view's rect
    h.platform->mouseMove(5, 90, kLeftButton);  // far outside: still the captured view
    h.platform->mouseUp(5, 90, kLeftButton);
    EXPECT_EQ(log.events, (std::vector<std::string>{"inner:down", "inner:moved", "inner:up"}));
    EXPECT_DOUBLE_EQ(inner->lastWhere.x, -95.0);
}

TEST_F(FrameRouting, UnhandledPressDoesNotCapture)
{
    inner->downResult = kMouseNotHandled;
    h.platform->mouseDown(115, 15, kLeftButton);
    h.platform->mouseUp(115, 15, kLeftButton);
    EXPECT_EQ(log.events, (std::vector<std::string>{"inner:down"}));
}

TEST_F(FrameRouting, DisabledContainerLetsThePressThroughAndEnabledOneSwallowsIt)
{
    auto* below = new RecordingView({100, 0, 200, 100}, "below", log);
    h.frame->addView(below);
    h.frame->addView(container); // move the container back on top
    // Enabled container with nothing under the point: nothing below hears the press.
    h.platform->click(190, 90);
    EXPECT_TRUE(log.events.empty());
    container->setMouseEnabled(false);
    h.platform->click(115, 15); // even over "inner": the disabled container and its views are skipped
    EXPECT_EQ(log.events, (std::vector<std::string>{"below:down", "below:up", "below:entered"}));
}

TEST_F(FrameRouting, HoverSendsEnterExitAndMovesAndLeavingTheFrameExits)
{
    h.platform->mouseMove(10, 10);
    h.platform->mouseMove(12, 10);
    h.platform->mouseMove(115, 15);
    h.platform->mouseLeave();
    EXPECT_EQ(log.events, (std::vector<std::string>{"left:entered", "left:moved", "left:moved", "left:exited",
                                                    "inner:entered", "inner:moved", "inner:exited"}));
}

TEST_F(FrameRouting, WheelGoesToTheViewUnderThePointer)
{
    h.platform->wheel(120, 20, 3.0f, kShift);
    h.platform->wheel(20, 20, -1.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"inner:wheel 3", "left:wheel -1"}));
    EXPECT_EQ(inner->lastButtons, kShift);
}

TEST_F(FrameRouting, TopmostViewWinsAndRemovedViewsAreDropped)
{
    auto* top = new RecordingView({0, 0, 50, 50}, "top", log);
    h.frame->addView(top);
    h.platform->mouseDown(10, 10, kLeftButton);
    h.frame->removeView(top); // removed while it holds the capture
    h.platform->mouseUp(10, 10, kLeftButton);
    EXPECT_EQ(log.events, (std::vector<std::string>{"top:down"}));
    EXPECT_EQ(h.frame->getMouseDownView(), nullptr);
}

TEST_F(FrameRouting, DoubleClickNeedsSameButtonWithin400MsAnd4Pixels)
{
    struct Case {
        uint32_t delayMs;
        double dx;
        int32_t secondButtons;
        bool isDouble;
    };
    const Case cases[] = {
        {400, 4.0, kLeftButton, true},   {401, 0.0, kLeftButton, false},        {100, 4.5, kLeftButton, false},
        {100, 0.0, kRightButton, false}, {0, -4.0, kLeftButton | kShift, true},
    };
    for (const Case& c : cases) {
        h.platform->advanceTime(1000); // forget the previous case
        h.platform->click(10, 10, kLeftButton);
        h.platform->advanceTime(c.delayMs);
        h.platform->mouseDown(10 + c.dx, 10, c.secondButtons);
        EXPECT_EQ((left->lastButtons & kDoubleClick) != 0, c.isDouble) << c.delayMs << " ms, " << c.dx << " px";
        h.platform->mouseUp(10 + c.dx, 10, c.secondButtons);
    }
    // A third quick press is a single click again.
    h.platform->advanceTime(10);
    h.platform->mouseDown(10, 10, kLeftButton);
    EXPECT_EQ(left->lastButtons & kDoubleClick, 0);
    h.platform->mouseUp(10, 10, kLeftButton);
}

TEST_F(FrameRouting, TooltipsAreShownBoundedAndHiddenByAPress)
{
    h.frame->showTooltip({10, 10, 35, 25}, std::string(600, 't').c_str());
    ASSERT_EQ(h.platform->getTooltips().size(), 1u);
    EXPECT_EQ(h.platform->getTooltips()[0].size(), 511u);
    EXPECT_TRUE(h.platform->isTooltipVisible());
    h.platform->click(10, 10);
    EXPECT_FALSE(h.platform->isTooltipVisible());
}

TEST(ViewContainerMoves, AddingAViewThatHasAParentMovesIt)
{
    EventLog log;
    HeadlessHarness h;
    auto* a = new ViewContainer({0, 0, 100, 100});
    auto* b = new ViewContainer({100, 0, 200, 100});
    h.frame->addView(a);
    h.frame->addView(b);
    auto* v = new RecordingView({0, 0, 10, 10}, "v", log);
    a->addView(v);
    EXPECT_TRUE(b->addView(v));
    EXPECT_FALSE(a->isChild(v));
    EXPECT_TRUE(b->isChild(v));
    EXPECT_EQ(v->getParentView(), b);
    EXPECT_EQ(v->getReferenceCount(), 1); // one owner: freed once when the frame closes
    EXPECT_FALSE(a->addView(h.frame));    // a container never holds its own ancestor
}

} // namespace
} // namespace Kelvorn::guikit::test
