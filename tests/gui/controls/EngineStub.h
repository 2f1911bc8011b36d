// An editor window stand-in over a headless frame: a product area 52 pixels below the window's top, real kit
// containers, a stale mouse position, and every parameter edit recorded.
#pragma once

#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "tests/gui/toolkit/ViewsFixture.h"
#include "tools/controlsheet/SheetEngine.h"

#include <utility>
#include <vector>

namespace Kelvorn::test {

class EngineStub : public controlsheet::SheetEngine {
public:
    static constexpr double kStripHeight = 52.0; // the product area starts this far down the window

    EngineStub(guikit::Frame* frame, guikit::ControlListener* listener, double width, double height)
        : SheetEngine(new CQelViewContainer({0, kStripHeight, width, kStripHeight + height}), listener)
    {
        frame->addView(getRegion());
        strip = static_cast<CQelViewContainerWrapper*>(createViewContainer({0, 0, width, kStripHeight}));
        frame->addView(strip->getView());
    }

    // A container in the 52-pixel strip above the product area, as the preset bar's.
    CQelViewContainerWrapper* stripContainer() const { return strip; }

    QelPoint* getMousePosition(QelPoint* where) override
    {
        *where = staleMouse;
        return where;
    }
    void performParameterEdit(int32_t id, double value) override { edits.emplace_back(id, value); }

    QelPoint staleMouse{-500.0, -500.0}; // what the last idle tick saw: nowhere near the control
    std::vector<std::pair<int32_t, double>> edits;

private:
    CQelViewContainerWrapper* strip;
};

// A headless window of 600 x 452 pixels with the stub engine and a recording listener.
class EngineFrame : public ::testing::Test {
protected:
    static constexpr double kWidth = 600.0;
    static constexpr double kHeight = 400.0;

    RecordingListener listener;
    guikit::test::HeadlessHarness h{kWidth, kHeight + EngineStub::kStripHeight};
    EngineStub engine{h.frame, &listener, kWidth, kHeight};
};

} // namespace Kelvorn::test
