// Control view bridge: drawing through QelDrawContext, masked mouse bits, handled results, value reports,
// tooltips, tags and the order of destruction.
#include "ViewsFixture.h"

#include "gui/toolkit/CQelBaseControlWrapper.h"

namespace Kelvorn::test {
namespace {

TEST_F(EngineViews, BridgeDrawsTheControlAntiAliasedOnlyDuringDraw)
{
    auto* control = new ProbeControl({10, 10, 30, 30}, 54);
    ASSERT_TRUE(container->addControl(control));
    h.frame->idle();
    // The probe control's colour at the centre of its rectangle shows that idle drew it through
    // the bridge.
    EXPECT_EQ(h.pixel(20, 20), guikit::test::argb({0, 120, 220, 255}));
    auto* bridge = dynamic_cast<CQelBaseControlWrapper*>(control->getEngineView());
    ASSERT_NE(bridge, nullptr);
    // The bridge itself is the QelDrawContext handed to the control's draw.
    EXPECT_EQ(control->lastContext, static_cast<QelDrawContext*>(bridge));
    EXPECT_EQ(bridge->getSurface(), nullptr); // drawing outside draw reaches nothing
    // Outside draw, measuring text also finds no surface and gives 0. An offscreen with a surface
    // but no font gives -1 instead.
    EXPECT_DOUBLE_EQ(bridge->getStringWidth("x"), 0.0);
    // Drawing clears the dirty flag, and a value change sets it again.
    EXPECT_FALSE(bridge->isDirty());
    control->setValue(0.5);
    EXPECT_TRUE(bridge->isDirty());
}

TEST_F(EngineViews, BridgeMasksButtonBitsAndOnlyResultOneCaptures)
{
    auto* control = new ProbeControl({10, 10, 30, 30}, 54);
    container->addControl(control);
    // Bits 0 and 11 never reach the control (mask 0x7fe); the point is in the container's coordinates.
    h.platform->mouseDown(20, 25, 1 | guikit::kLeftButton | guikit::kShift | 2048);
    // Of 1 | kLeftButton | kShift | 2048, bits 0 and 11 are dropped. Only left button and shift
    // arrive, as their kQel equivalents.
    EXPECT_EQ(control->lastButtons, kQelLeftButton | kQelShift);
    EXPECT_DOUBLE_EQ(control->lastWhere.y, 25.0);
    h.platform->mouseMove(100, 90, guikit::kLeftButton);
    h.platform->mouseUp(100, 90, guikit::kLeftButton);
    // Once down is handled, the drag to (100, 90), outside the control's rectangle, still delivers
    // moved and up to it.
    EXPECT_EQ(control->calls, (std::vector<std::string>{"down", "moved", "up"}));

    // Down results 0, 2 and 3 do not capture the mouse, so the following move and up never reach
    // the control. Only result 1 captures.
    for (int32_t notHandled : {0, 2, 3}) {
        control->calls.clear();
        control->downResult = notHandled;
        h.platform->advanceTime(1000);
        h.platform->mouseDown(20, 25, guikit::kLeftButton);
        h.platform->mouseMove(100, 90, guikit::kLeftButton);
        h.platform->mouseUp(100, 90, guikit::kLeftButton);
        EXPECT_EQ(control->calls, (std::vector<std::string>{"down"})) << "result " << notHandled;
    }
    // 4096 is bit 12, outside mask 0x7fe, so only Alt remains in lastButtons.
    h.platform->wheel(20, 20, 2.0f, guikit::kAlt | 4096);
    EXPECT_EQ(control->calls.back(), "wheel");
    EXPECT_FLOAT_EQ(control->lastDistance, 2.0f);
    EXPECT_EQ(control->lastButtons, kQelAlt);
}

TEST_F(EngineViews, ValueReportIsSinglePrecisionAndSendsNoEditBracket)
{
    auto* control = new ProbeControl({10, 10, 30, 30}, 12);
    container->addControl(control);
    // The listener receives 0.1 as a float, so 0.1f no longer equals the double 0.1. No begin or
    // end edit calls surround the value call.
    control->setValueAndNotify(0.1);
    ASSERT_EQ(listener.calls, (std::vector<std::string>{"value"}));
    EXPECT_EQ(listener.values[0], 0.1f);
    EXPECT_NE(static_cast<double>(listener.values[0]), 0.1);
    EXPECT_EQ(listener.tags[0], 12);
}

TEST_F(EngineViews, TooltipKeepsTheLastTextAndTagChangesAreAnnounced)
{
    auto* control = new ProbeControl({10, 10, 30, 30}, 12);
    // A tooltip set before the control is added is already present on the bridge created by
    // addControl.
    control->setTooltip("first");
    container->addControl(control);
    auto* bridge = dynamic_cast<CQelBaseControlWrapper*>(control->getEngineView());
    std::string tooltip;
    ASSERT_TRUE(bridge->getAttribute(guikit::kTooltipAttribute, tooltip));
    EXPECT_STREQ(tooltip.c_str(), "first");
    bridge->setTooltip("second");
    // A null tooltip leaves the previous text in place.
    bridge->setTooltip(nullptr);
    bridge->getAttribute(guikit::kTooltipAttribute, tooltip);
    EXPECT_EQ(tooltip, std::string("second", 7)); // stored with its terminating zero

    // Tag -1 produces no listener calls. Tag 40 sends will change, then did change, and the bridge
    // reports the new tag.
    control->setTag(-1);
    EXPECT_TRUE(listener.calls.empty());
    control->setTag(40);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"tag will change", "tag did change"}));
    EXPECT_EQ(bridge->getTag(), 40);
}

TEST_F(EngineViews, DestroyingTheViewUnlinksTheControlBeforeDeletingIt)
{
    bool unlinkedFirst = false;
    auto* control = new ProbeControl({10, 10, 30, 30}, 12, kQelKindCustom, &unlinkedFirst);
    container->addControl(control);
    // Removing the bridge with true destroys it. The flag given to the probe at construction must
    // show that its link was cut before the probe was deleted.
    kitContainer->removeView(static_cast<CQelBaseControlWrapper*>(control->getEngineView()), true);
    EXPECT_TRUE(unlinkedFirst);
}

TEST_F(EngineViews, OffscreenContextNeedsAFrameAndAtLeastOnePixel)
{
    auto* control = new ProbeControl({10, 10, 30, 30}, 12);
    container->addControl(control);
    QelEngineView* view = control->getEngineView();
    // A width of 0.5 is under one pixel, so this context has no surface and yields no bitmap. It
    // must still be released with forget.
    QelOffscreenContext* tiny = view->createOffscreenContext(0.5, 10);
    EXPECT_EQ(tiny->getBitmap(), nullptr);
    tiny->forget();
    QelOffscreenContext* real = view->createOffscreenContext(10, 10);
    QelBitmap* bitmap = real->getBitmap();
    EXPECT_NE(bitmap, nullptr);
    // The caller deletes the bitmap that getBitmap returns, while the context itself is released
    // with forget.
    delete bitmap;
    real->forget();
}

} // namespace
} // namespace Kelvorn::test
