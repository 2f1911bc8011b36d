// Kit demo: opens the demo view tree headless (writing a PNG) or in an X11 window.
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "platform/guikit/X11PlatformFrame.h"
#include "tools/kitdemo/DemoTree.h"

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>

namespace {

using namespace Kelvorn;

int usage()
{
    // Returns 2, the exit status also used for a bad zoom.
    std::fprintf(stderr, "usage: vt_kitdemo [--zoom Z] --png OUT.png     render headless, with a scripted click on the "
                         "menu's third entry\n"
                         "       vt_kitdemo [--zoom Z] --x11 [--parent WINDOW] [--seconds N]\n");
    return 2;
}

int runHeadless(double zoom, const std::string& path)
{
    // The frame is created with new and opened before the tree fills it; the tree closes it when
    // it goes out of scope at return.
    auto* frame = new guikit::Frame({0, 0, kitdemo::DemoTree::kWidth, kitdemo::DemoTree::kHeight});
    auto backend = std::make_unique<guikit::HeadlessPlatformFrame>();
    guikit::HeadlessPlatformFrame* platform = backend.get();
    frame->open(std::move(backend));
    frame->setZoom(zoom);
    kitdemo::DemoTree tree(frame);
    // A short script: pick "Three" from the menu and set the digit to 5.
    const QelPoint menu = kitdemo::DemoTree::menuCentre();
    // Positions are in unscaled demo units, so they are multiplied by the zoom to hit the same
    // spot in the window.
    platform->click(menu.x * zoom, menu.y * zoom);
    // Index 2 is the third entry, "Three".
    platform->choosePopupEntry(2);
    // A value of 0.5 over the 11 digit frames rounds to frame 5.
    const QelPoint strip = kitdemo::DemoTree::stripPoint(0.5);
    platform->advanceTime(1000);
    platform->click(strip.x * zoom, strip.y * zoom);
    frame->idle();
    if (!platform->writePng(path)) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return 1;
    }
    std::printf("wrote %s (%d x %d)\n", path.c_str(), platform->getWidth(), platform->getHeight());
    return 0;
}

int runX11(double zoom, unsigned long parent, double seconds)
{
    auto backend = guikit::X11PlatformFrame::create(parent);
    if (!backend) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    guikit::X11PlatformFrame* platform = backend.get();
    Display* display = platform->getDisplay();
    if (parent == 0) {
        // No host window given: a top-level window of our own stands in for it.
        const int w = static_cast<int>(kitdemo::DemoTree::kWidth * zoom);
        const int h = static_cast<int>(kitdemo::DemoTree::kHeight * zoom);
        const Window top = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, w, h, 0, 0, 0);
        XStoreName(display, top, "Vantor Tavine kit demo");
        // The platform's window is reparented into the new top-level window before the frame opens
        // on it.
        XReparentWindow(display, platform->getWindow(), top, 0, 0);
        XMapWindow(display, top);
    }
    auto* frame = new guikit::Frame({0, 0, kitdemo::DemoTree::kWidth, kitdemo::DemoTree::kHeight});
    frame->open(std::move(backend));
    frame->setZoom(zoom);
    kitdemo::DemoTree tree(frame);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd fd{platform->getConnectionFd(), POLLIN, 0};
        // Waits up to 30 ms for X input, so the frame idles about every 30 ms even when no events
        // arrive.
        poll(&fd, 1, 30); // the editor's 30 ms tick
        platform->dispatchPendingEvents();
        frame->idle();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    double zoom = 1.0;
    double seconds = 3600.0;
    unsigned long parent = 0;
    std::string png;
    bool x11 = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that takes a value but has nothing after it falls through to usage.
        const bool hasValue = i + 1 < argc;
        // Unparsable numbers read as 0. Base 0 lets --parent take a hexadecimal window id with a
        // 0x prefix.
        if (arg == "--zoom" && hasValue)
            zoom = std::strtod(argv[++i], nullptr);
        else if (arg == "--png" && hasValue)
            png = argv[++i];
        else if (arg == "--parent" && hasValue)
            parent = std::strtoul(argv[++i], nullptr, 0);
        else if (arg == "--seconds" && hasValue)
            seconds = std::strtod(argv[++i], nullptr);
        else if (arg == "--x11")
            x11 = true;
        else
            return usage();
    }
    // Written negated so a NaN zoom, which fails every comparison, is rejected too; an unparsable
    // zoom reads as 0 and fails as well.
    if (!(zoom >= 0.7 && zoom <= 4.0)) {
        std::fprintf(stderr, "zoom must lie between 0.7 and 4\n");
        return 2;
    }
    // --x11 wins over --png when both are given.
    if (x11)
        return runX11(zoom, parent, seconds);
    if (!png.empty())
        return runHeadless(zoom, png);
    return usage();
}
