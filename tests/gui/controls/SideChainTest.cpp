// Side-chain strip through the headless frame: labels and greys from the mix, the monitoring layer, the
// edits its controls make, its placement, and the meter's ballistics on a driven clock.
#include "tests/gui/controls/EngineStub.h"

#include "gui/controls/QelHorizontalSlider.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelSideChainMeter.h"
#include "gui/controls/SideChainBarLabelButton.h"
#include "gui/controls/SideChainBarMonitorButton.h"
#include "gui/engine/QelEngineServices.h"

#include <string>

namespace Kelvorn::test {
namespace {

// The product area starts kTop pixels down the window, and the strip starts kBarY pixels down the
// product area, so a strip point at y lies at window y kTop + kBarY + y.
constexpr double kTop = EngineStub::kStripHeight;
constexpr int32_t kBarY = 380; // the strip's top in the product area

// A clock the test advances by hand, in milliseconds, so the meter's fall can be timed.
struct DrivenClock : QelTickClock {
    uint32_t now = 4000000000u; // close to the 32-bit wrap
    uint32_t nowMs() const override { return now; }
};

class SideChain : public EngineFrame {
protected:
    // Each test starts with the strip built across the window width at product y 380.
    SideChain() { bar.build(static_cast<int32_t>(kWidth), kBarY); }
    void clickBar(double x, double y)
    {
        h.platform->advanceTime(1000);
        h.platform->mouseDown(x, kTop + kBarY + y, guikit::kLeftButton);
        h.platform->mouseUp(x, kTop + kBarY + y, guikit::kLeftButton);
    }
    QelSideChainBar bar{&engine};
};

// Each source button shows its share of the mix, rounded: 0.333 gives EXTERNAL 33% and INTERNAL
// 67%. The grey runs from 120 at 0% to 240 at 100%, truncated. So 0.25 gives 120 + 0.75 x 120 =
// 210 for INTERNAL, and 0.333 gives 120 + 39.96, read as 159, for EXTERNAL.
TEST_F(SideChain, MixShowsItsSharesInTheSourceButtons)
{
    struct Case {
        double mix;
        const char* internal;
        const char* external;
        uint8_t internalGrey, externalGrey;
    };
    const Case cases[] = {{0.25, "INTERNAL 75%", "EXTERNAL 25%", 210, 150},
                          {0.0, "INTERNAL 100%", "EXTERNAL 0%", 240, 120},
                          {1.0, "INTERNAL 0%", "EXTERNAL 100%", 120, 240},
                          {0.333, "INTERNAL 67%", "EXTERNAL 33%", 200, 159}};
    for (const Case& c : cases) {
        bar.updateValue(QelSideChainBar::kMixTag, c.mix);
        EXPECT_STREQ(bar.getInternalButton()->getText(), c.internal);
        EXPECT_STREQ(bar.getExternalButton()->getText(), c.external);
        EXPECT_EQ(bar.getInternalButton()->getColor().red, c.internalGrey) << c.mix;
        EXPECT_EQ(bar.getExternalButton()->getColor().red, c.externalGrey) << c.mix;
        EXPECT_DOUBLE_EQ(bar.getMixSlider()->getValue(), c.mix);
    }
    // A text longer than the button holds is cut to 31 characters.
    bar.getInternalButton()->setText(std::string(50, 'I').c_str());
    EXPECT_EQ(std::string(bar.getInternalButton()->getText()).size(), 31u);
}

TEST_F(SideChain, MonitoringAttachesTheOverlayOnceAndColoursTheMeters)
{
    EXPECT_FALSE(engine.containsViewContainer(bar.getOverlayContainer()));
    // Turning monitoring on twice still leaves the overlay attached. Turning it off detaches the
    // overlay and clears the meters' flag, and turning it on again reattaches the same container.
    bar.updateValue(QelSideChainBar::kMonitorTag, 1.0);
    bar.updateValue(QelSideChainBar::kMonitorTag, 1.0);
    EXPECT_TRUE(bar.isOverlayShown());
    EXPECT_TRUE(engine.containsViewContainer(bar.getOverlayContainer()));
    EXPECT_TRUE(bar.getMeterLeft()->monitoring);
    EXPECT_TRUE(bar.getMeterRight()->monitoring);
    EXPECT_DOUBLE_EQ(bar.getMonitorButton()->getValue(), 1.0);
    // The layer takes no clicks: a click over it reaches nothing below and changes nothing.
    h.platform->click(300, kTop + 100);
    EXPECT_TRUE(bar.isOverlayShown());
    bar.updateValue(QelSideChainBar::kMonitorTag, 0.0);
    EXPECT_FALSE(bar.isOverlayShown());
    EXPECT_FALSE(engine.containsViewContainer(bar.getOverlayContainer()));
    EXPECT_FALSE(bar.getMeterLeft()->monitoring);
    bar.updateValue(QelSideChainBar::kMonitorTag, 1.0); // the same layer again
    EXPECT_TRUE(engine.containsViewContainer(bar.getOverlayContainer()));
}

// Tags 66 and 67 send edit 36 with 0.0 and 1.0 respectively, whatever value they carry. Tags 36
// and 37 pass their value through under their own id, and 38 and 69 send nothing. The mix ends at
// 0.4, the last edit sent for id 36.
TEST_F(SideChain, ControlsBecomeMixAndMonitorEdits)
{
    struct Case {
        int32_t tag;
        double value;
        bool sends;
        int32_t id;
        double sent;
    };
    const Case cases[] = {{66, 0.7, true, 36, 0.0}, {67, 0.2, true, 36, 1.0}, {36, 0.4, true, 36, 0.4},
                          {37, 1.0, true, 37, 1.0}, {38, 0.5, false, 0, 0.0}, {69, 0.5, false, 0, 0.0}};
    for (const Case& c : cases) {
        // Edits are cleared for each case, so the count covers only this call.
        engine.edits.clear();
        bar.controlChanged(c.tag, c.value);
        ASSERT_EQ(engine.edits.size(), c.sends ? 1u : 0u) << c.tag;
        if (c.sends) {
            EXPECT_EQ(engine.edits[0].first, c.id);
            EXPECT_DOUBLE_EQ(engine.edits[0].second, c.sent);
        }
    }
    EXPECT_DOUBLE_EQ(bar.getMixValue(), 0.4);
}

TEST_F(SideChain, ClicksReportThroughTheFrame)
{
    // The press reports 1.0 for INTERNAL, yet the button's own value is 0.0 once the click ends.
    clickBar(150, 9); // INTERNAL
    ASSERT_EQ(listener.values.size(), 1u);
    EXPECT_EQ(listener.tags[0], QelSideChainBar::kInternalTag);
    EXPECT_FLOAT_EQ(listener.values[0], 1.0f);
    EXPECT_DOUBLE_EQ(bar.getInternalButton()->getValue(), 0.0);

    // MONITOR: the press toggles and reports; afterwards the hover shows the state just set (orange).
    SideChainBarMonitorButton* monitor = bar.getMonitorButton();
    h.platform->mouseMove(420, kTop + kBarY + 9);
    EXPECT_EQ(monitor->textColor().red, 240); // before a click the hover previews "on"
    clickBar(420, 9);
    EXPECT_EQ(listener.tags.back(), QelSideChainBar::kMonitorTag);
    EXPECT_FLOAT_EQ(listener.values.back(), 1.0f);
    EXPECT_TRUE(monitor->wasJustReleased());
    EXPECT_EQ(monitor->textColor().red, 240);
    // Product y 10 is far above the strip, so the button loses its hover and its text returns to
    // 255 red.
    h.platform->mouseMove(580, kTop + 10);
    EXPECT_FALSE(monitor->isHovered());
    EXPECT_EQ(monitor->textColor().red, 255);
}

TEST_F(SideChain, PositionPutsTheStripsBottomAtY)
{
    // A bottom of 253 puts the 20-pixel strip at 233..253, and the overlay ends where the strip
    // begins.
    bar.setPosition(1192, 253);
    auto* strip = dynamic_cast<CQelViewContainerWrapper*>(bar.getBarContainer());
    auto* overlay = dynamic_cast<CQelViewContainerWrapper*>(bar.getOverlayContainer());
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_DOUBLE_EQ(strip->getView()->getViewSize().top, 233.0);
    EXPECT_DOUBLE_EQ(strip->getView()->getViewSize().bottom, 253.0);
    EXPECT_DOUBLE_EQ(overlay->getView()->getViewSize().bottom, 233.0);
    EXPECT_TRUE(bar.isAttached());
    bar.forgetControls();
    EXPECT_FALSE(bar.isAttached());
    bar.updateValue(QelSideChainBar::kMixTag, 0.5); // nothing left to update: no effect, no crash
}

TEST(SideChainWithoutWindow, BuildWithoutContainersMakesNothing)
{
    // Without an engine, build creates no buttons, and later updates and control changes do
    // nothing.
    QelSideChainBar bar(nullptr);
    bar.build(600, 380);
    bar.updateValue(QelSideChainBar::kMonitorTag, 1.0);
    bar.controlChanged(66, 1.0);
    EXPECT_EQ(bar.getInternalButton(), nullptr);
    EXPECT_FALSE(bar.isAttached());
}

// A rise shows at once. A fall drops at most one unit per second of clock time toward the target,
// which for a level is its fourth root. After 250 ms at level 0, the 1.0 falls to 0.75. With no
// time passed, the 0.5 target of level 0.0625 leaves 0.65 in place. Over the next 500 ms the fall
// would pass that target, so it stops at 0.5. Level 2.0 shows as 1.0.
TEST(SideChainMeterBallistics, RisesAtOnceAndFallsOnePerSecond)
{
    DrivenClock clock;
    QelSideChainMeter meter({464, 7, 489, 9}, 69);
    meter.setTickClock(&clock);
    meter.setValue(1.0);
    EXPECT_DOUBLE_EQ(meter.getValue(), 1.0);
    struct Step {
        uint32_t afterMs;
        double level;
        double shown;
    };
    // 0.0625 is half-scale on the fourth-root scale; the fall is limited by the elapsed time, across the wrap.
    const Step steps[] = {{250, 0.0, 0.75},   {100, 0.0, 0.65}, {0, 0.0625, 0.65},
                          {500, 0.0625, 0.5}, {5000, 0.0, 0.0}, {10, 2.0, 1.0}};
    for (const Step& s : steps) {
        clock.now += s.afterMs;
        meter.setValue(s.level);
        EXPECT_NEAR(meter.getValue(), s.shown, 1e-9) << s.afterMs << " " << s.level;
    }
    // A meter narrower than kMinimumWidth is widened to it.
    QelSideChainMeter narrow({10, 0, 11, 2}, 70);
    EXPECT_DOUBLE_EQ(narrow.getRect().getWidth(), QelSideChainMeter::kMinimumWidth);
}

} // namespace
} // namespace Kelvorn::test
