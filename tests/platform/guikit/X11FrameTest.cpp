// The demo view tree in an X11 child window under Xvfb, driven with XTest, against the headless frame fed
// the same input: the same state and the same pixels.
#include <gtest/gtest.h> // before the X11 headers, whose macros clash with its names

#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelTextEdit.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "platform/guikit/PopupList.h"
#include "platform/guikit/X11PlatformFrame.h"
#include "tests/support/XvfbTest.h"
#include "tools/kitdemo/DemoTree.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo/cairo.h>
#include <chrono>
#include <thread>

namespace Kelvorn::guikit::test {
namespace {

using kitdemo::DemoTree;

constexpr int kParentX = 20;
constexpr int kParentY = 30;

// One scripted input step in window pixels.
struct Step {
    enum Kind { Click, Type, PopupEntry } kind;
    double x = 0, y = 0;
    const char* text = nullptr;
    int entry = 0;
};

// Where entry `index` of the menu's pop-up lies, in window pixels (rows of kItemHeight from the menu's corner).
Point popupEntryPoint(int index, double zoom)
{
    const QelPoint corner{20.0, 90.0}; // the menu's top-left corner in the frame
    return {(corner.x + 30.0) * zoom, (corner.y + (index + 0.5) * PopupList::kItemHeight) * zoom};
}

std::vector<Step> script(double zoom)
{
    const QelPoint edit = DemoTree::editCentre();
    const QelPoint menu = DemoTree::menuCentre();
    const QelPoint strip = DemoTree::stripPoint(0.5);
    const Point entry = popupEntryPoint(2, zoom);
    return {
        {Step::Click, edit.x * zoom, edit.y * zoom},   {Step::Type, 0, 0, "42"},
        {Step::Click, menu.x * zoom, menu.y * zoom},   {Step::PopupEntry, entry.x, entry.y, nullptr, 2},
        {Step::Click, strip.x * zoom, strip.y * zoom},
    };
}

class X11Frame : public XvfbTest {
protected:
    // Lets every sent event arrive and be handled, and the frame repaint, until nothing more happens.
    void settle(X11PlatformFrame* platform, Frame* frame)
    {
        for (int round = 0; round < 20; ++round) {
            XSync(control, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            XSync(platform->getDisplay(), False);
            platform->dispatchPendingEvents();
            frame->idle();
        }
    }

    void clickAt(double rootX, double rootY)
    {
        XTestFakeMotionEvent(control, DefaultScreen(control), static_cast<int>(rootX), static_cast<int>(rootY), 0);
        XTestFakeButtonEvent(control, 1, True, 0);
        XTestFakeButtonEvent(control, 1, False, 0);
    }

    void typeText(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c) {
            const KeyCode code = XKeysymToKeycode(control, static_cast<KeySym>(*c));
            XTestFakeKeyEvent(control, code, True, 0);
            XTestFakeKeyEvent(control, code, False, 0);
        }
        const KeyCode enter = XKeysymToKeycode(control, XK_Return);
        XTestFakeKeyEvent(control, enter, True, 0);
        XTestFakeKeyEvent(control, enter, False, 0);
    }
};

class X11FrameZoom : public X11Frame, public ::testing::WithParamInterface<double> {};

TEST_P(X11FrameZoom, DrawsAndReactsLikeTheHeadlessFrame)
{
    const double zoom = GetParam();
    const int width = static_cast<int>(DemoTree::kWidth * zoom);
    const int height = static_cast<int>(DemoTree::kHeight * zoom);

    // The host's window.
    const Window parent =
        XCreateSimpleWindow(control, DefaultRootWindow(control), kParentX, kParentY, width, height, 0, 0, 0);
    XMapWindow(control, parent);
    XSync(control, False);

    auto backend = X11PlatformFrame::create(parent, xvfb.displayName().c_str());
    ASSERT_NE(backend, nullptr);
    X11PlatformFrame* x11 = backend.get();
    auto* x11Frame = new Frame({0, 0, DemoTree::kWidth, DemoTree::kHeight});
    x11Frame->open(std::move(backend));
    x11Frame->setZoom(zoom);
    DemoTree x11Tree(x11Frame);

    auto headlessBackend = std::make_unique<HeadlessPlatformFrame>();
    HeadlessPlatformFrame* headless = headlessBackend.get();
    auto* headlessFrame = new Frame({0, 0, DemoTree::kWidth, DemoTree::kHeight});
    headlessFrame->open(std::move(headlessBackend));
    headlessFrame->setZoom(zoom);
    DemoTree headlessTree(headlessFrame);

    settle(x11, x11Frame);
    for (const Step& step : script(zoom)) {
        switch (step.kind) {
        case Step::Click:
            clickAt(kParentX + step.x, kParentY + step.y);
            headless->advanceTime(1000);
            headless->click(step.x, step.y);
            break;
        case Step::Type:
            typeText(step.text);
            headless->typeText(step.text);
            headless->key(Key{0, VirtualKey::Enter, 0});
            break;
        case Step::PopupEntry:
            ASSERT_TRUE(x11->isPopupShown());
            clickAt(kParentX + step.x, kParentY + step.y);
            headless->clickPopupAt(step.x, step.y);
            break;
        }
        settle(x11, x11Frame);
        headlessFrame->idle();
    }

    const std::vector<std::string> expected{"text: kLFORate42", "menu: Three", "digit: 5"};
    std::vector<std::string> x11Reports, headlessReports;
    for (const std::string& line : x11Tree.getLog())
        if (line.find(':') != std::string::npos)
            x11Reports.push_back(line);
    for (const std::string& line : headlessTree.getLog())
        if (line.find(':') != std::string::npos)
            headlessReports.push_back(line);
    EXPECT_EQ(x11Reports, expected);
    EXPECT_EQ(headlessReports, expected);
    EXPECT_FALSE(x11->isPopupShown());

    // The pointer is polled from the server, also while another window has the keyboard focus.
    XSetInputFocus(control, parent, RevertToNone, CurrentTime);
    XSync(control, False);
    Point pointer;
    ASSERT_TRUE(x11Frame->getCurrentMouseLocation(pointer));
    EXPECT_NEAR(pointer.x, DemoTree::stripPoint(0.5).x, 1.0);
    EXPECT_NEAR(pointer.y, DemoTree::stripPoint(0.5).y, 1.0);

    // A tooltip window comes and goes without touching the frame's own pixels.
    x11Frame->showTooltip({50, 50, 75, 65}, "Drag or turn the wheel");
    settle(x11, x11Frame);
    x11Frame->hideTooltip();
    settle(x11, x11Frame);

    // The window shows what the headless frame drew.
    XImage* image = XGetImage(control, x11->getWindow(), 0, 0, width, height, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    cairo_surface_t* expectedPixels = headlessFrame->getBackBuffer();
    cairo_surface_flush(expectedPixels);
    const unsigned char* data = cairo_image_surface_get_data(expectedPixels);
    const int stride = cairo_image_surface_get_stride(expectedPixels);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t want = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xffffff;
            const uint32_t got = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xffffff;
            differing += want != got;
        }
    XDestroyImage(image);
    EXPECT_EQ(differing, 0) << "of " << width * height << " pixels";
}

TEST_F(X11Frame, ABadParentWindowIsRefusedWithoutEndingTheProcess)
{
    EXPECT_EQ(X11PlatformFrame::create(0x7ffffff0, xvfb.displayName().c_str()), nullptr);
    EXPECT_EQ(X11PlatformFrame::create(0, ":89.7"), nullptr); // no such display
}

// A host with an error handler of its own: the frame's handler is process-wide while frames are open.
int gHostErrors = 0;
int countHostError(Display*, XErrorEvent*)
{
    ++gHostErrors;
    return 0;
}

TEST_F(X11Frame, TheHostsErrorHandlerHearsItsOwnErrorsAndIsBackAfterTheLastFrame)
{
    const XErrorHandler before = XSetErrorHandler(countHostError);
    gHostErrors = 0;
    {
        auto backend = X11PlatformFrame::create(0, xvfb.displayName().c_str());
        ASSERT_NE(backend, nullptr);
        XMapWindow(control, 0x7ffffff0); // a window that does not exist, on the host's connection
        XSync(control, False);
        EXPECT_EQ(gHostErrors, 1);
    }
    EXPECT_EQ(XSetErrorHandler(before), countHostError) << "the host's handler is in place again";
}

INSTANTIATE_TEST_SUITE_P(Zooms, X11FrameZoom, ::testing::Values(1.0, 1.5));

} // namespace
} // namespace Kelvorn::guikit::test
