// The controls sheet: every control kind in a few states, laid out in one kit frame.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/engine/QelRect.h"
#include "tools/controlsheet/ControlsAShowcase.h"
#include "tools/controlsheet/SheetEngine.h"

#include <memory>

namespace Kelvorn::guikit {
class Frame;
class HeadlessPlatformFrame;
} // namespace Kelvorn::guikit

class QelSideChainBar;
class QelViewContainer;

namespace Kelvorn::controlsheet {

class ControlSheet {
public:
    // Unscaled pixels: the knobs' band, the gap between bands, the strip and menu band at the bottom.
    static constexpr double kKnobsHeight = 96.0;
    static constexpr double kGap = 8.0;
    static constexpr double kBottomHeight = 160.0;
    static constexpr double kWidth = 940.0;
    static constexpr double kHeight = kKnobsHeight + kControlsAHeight + kBottomHeight + 2 * kGap;

    // Builds the sheet in `frame` and puts its controls in their states; `platform` drives the hovers.
    ControlSheet(guikit::Frame* frame, guikit::HeadlessPlatformFrame* platform);
    ~ControlSheet();

private:
    // A region of the frame with its own engine, as an editor window's product area.
    struct Region {
        std::unique_ptr<SheetEngine> engine;
        QelViewContainer* area = nullptr;
    };
    Region makeRegion(const QelRect& rect, const QelColor& color);
    void caption(QelViewContainer* area, double x, double y, double width, const char* text);

    void addKnobs(QelViewContainer* area);
    void addSideChain(const QelRect& rect);
    void addMenu(const QelRect& rect);

    guikit::Frame* frame;
    guikit::HeadlessPlatformFrame* platform;
    Region main;
    Region buttons;
    Region sideChain;
    Region menu;
    std::unique_ptr<QelSideChainBar> bar;
};

} // namespace Kelvorn::controlsheet
