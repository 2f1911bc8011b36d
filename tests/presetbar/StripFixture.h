// The preset strip as a user meets it: a small headless window with a preset manager, in a temporary home
// and settings folder, with a driven undo clock; clicks and wheel steps go through the kit frame.
#pragma once

#include "gui/controls/QelWebLink.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "platform/os/TickClock.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"
#include "tests/support/TempHome.h"
#include "tools/presetbardemo/StripWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace presetbar_test {

using Kelvorn::presetbardemo::StripWindow;

class DrivenClock final : public Kelvorn::TickClock {
public:
    uint32_t now = 10000;
    uint32_t nowMs() const override { return now; }
};

// Points in product-area coordinates: the strip lies at y -52 .. 0.
inline double stripY(double y)
{
    return y - 52.0;
}

// The GUI globals a previous test may have changed, back at their load-time defaults; web links open nothing.
struct DefaultGuiGlobals {
    DefaultGuiGlobals()
    {
        gZoomPercent = 100;
        gHintsEnabled = 1;
        setWebLinkOpener([](const char*) {});
    }
    ~DefaultGuiGlobals() { setWebLinkOpener(nullptr); }
};

class StripScenario : public ::testing::Test {
protected:
    StripScenario() : window(std::make_unique<StripWindow>(&clock)) {}

    void click(double x, double y, int32_t buttons = 2)
    {
        platform()->click(window->windowX(x), window->windowY(y), buttons);
        tick();
    }
    // Two presses 100 ms apart: the frame makes the second a double click.
    void doubleClick(double x, double y)
    {
        platform()->click(window->windowX(x), window->windowY(y));
        platform()->advanceTime(100);
        platform()->click(window->windowX(x), window->windowY(y));
        tick();
    }
    void wheel(double x, double y, float distance, int32_t buttons = 0)
    {
        platform()->wheel(window->windowX(x), window->windowY(y), distance, buttons);
        tick();
    }
    void moveTo(double x, double y, int32_t buttons = 0)
    {
        platform()->mouseMove(window->windowX(x), window->windowY(y), buttons);
        tick();
    }
    // One editor tick, after the undo clock has moved on (so that no change joins the last one).
    void tick()
    {
        clock.now += 1000;
        platform()->advanceTime(1000);
        window->tick();
    }
    Kelvorn::guikit::HeadlessPlatformFrame* platform() const { return window->getPlatform(); }
    QelPresetManager& manager() const { return *window->getManager(); }
    int32_t undoSteps() const
    {
        return (manager().currentStep - manager().oldestStep + kUndoStepCount) % kUndoStepCount;
    }

    vt_test::TempHome home;
    DefaultGuiGlobals defaults;
    DrivenClock clock;
    std::unique_ptr<StripWindow> window;
};

} // namespace presetbar_test
