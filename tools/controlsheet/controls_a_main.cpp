// Renders the buttons, switches, slider, texts, LEDs and meters headless at 100 % and 200 % into PNGs.
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "platform/guikit/Control.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "tools/controlsheet/ControlsAShowcase.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace Kelvorn;

// Nothing listens: the sheet only draws.
struct SilentListener : guikit::ControlListener {
    void valueChanged(guikit::Control*) override {}
};

// Each call builds a fresh frame on a headless backend at the given zoom, places the showcase in
// one kit container covering the whole frame, and writes the backend's picture. It returns whether
// the PNG was written.
bool render(double zoom, const std::string& path)
{
    constexpr double kWidth = controlsheet::kControlsAWidth;
    constexpr double kHeight = controlsheet::kControlsAHeight;
    auto* frame = new guikit::Frame({0, 0, kWidth, kHeight});
    auto backend = std::make_unique<guikit::HeadlessPlatformFrame>();
    // The raw pointer is taken before the unique_ptr moves into the frame, so writePng can still
    // be called after open takes ownership.
    guikit::HeadlessPlatformFrame* platform = backend.get();
    frame->open(std::move(backend));
    frame->setZoom(zoom);
    SilentListener listener;
    auto* kit = new CQelViewContainer({0, 0, kWidth, kHeight});
    frame->addView(kit);
    CQelViewContainerWrapper container(nullptr, kit, &listener);
    container.setBackgroundColor({36, 38, 44, 255});
    controlsheet::placeButtonsSwitchesAndMeters(&container);
    // The idle turn comes after the controls are placed and before writePng, so the picture holds
    // them.
    frame->idle();
    const bool written = platform->writePng(path);
    frame->close();
    if (written)
        std::printf("wrote %s (%d x %d)\n", path.c_str(), static_cast<int>(kWidth * zoom), static_cast<int>(kHeight * zoom));
    else
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string prefix = argc > 1 ? argv[1] : "out/controls-a";
    // Because && short-circuits, a failed 100 % file skips the 200 % rendering, and the exit code
    // is 1.
    const bool ok = render(1.0, prefix + "-100.png") && render(2.0, prefix + "-200.png");
    return ok ? 0 : 1;
}
