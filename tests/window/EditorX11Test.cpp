// The editor window in an X11 child window of a host's window under a private Xvfb: embedding, the run
// loop, following the parent, XTest gestures, the tooltip below the pointer.
#include <gtest/gtest.h> // before the X11 headers, whose macros clash with its names

#include "platform/guikit/X11PlatformFrame.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presets/GlobalSettings.h"
#include "tests/plugin/ControllerTestSupport.h"
#include "tests/support/XvfbTest.h"
#include "tests/window/StandInProductEditor.h"
#include "tools/host/PlugFrameHost.h"
#include "window/QelProductEditorFactory.h"
#include "window/QelVST3EditorWrapper.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace vt_test {
namespace {

using namespace Steinberg;
using Kelvorn::guikit::test::XvfbTest;

// Each test starts with the editor embedded in a 600 x 472 host window on the private Xvfb, its
// frame set and the host's loop turned once.
class EditorX11Test : public XvfbTest {
protected:
    void SetUp() override
    {
        XvfbTest::SetUp();
        // Without a running Xvfb the setup stops here; controller stays null, which TearDown
        // checks.
        if (!xvfbReady())
            return;
        setenv("DISPLAY", xvfb.displayName().c_str(), 1); // the editor opens its own connection there
        // The host's window has the editor's size at zoom 1 and sits at the root's origin, so
        // screen and window coordinates agree.
        parent = XCreateSimpleWindow(control, DefaultRootWindow(control), 0, 0, 600, 472, 0, 0, 0);
        XMapWindow(control, parent);
        XSync(control, False);

        // The zoom and hints the library read at load came from the real home: take the temporary one's.
        readGuiGlobalSettings();
        Kelvorn::setProductEditorMaker(makeStandInProductEditor);
        controller = new Kelvorn::QelVST3ControllerWrapper();
        ASSERT_EQ(controller->initialize(nullptr), kResultOk);
        controller->setComponentHandler(&handler);
        view = new Kelvorn::QelVST3EditorWrapper(controller, Kelvorn::VSTGUIEditor::Backend::X11);
        view->setFrame(&host);
        ASSERT_EQ(view->attached(reinterpret_cast<void*>(parent), kPlatformTypeX11EmbedWindowID), kResultOk);
        // Turns the host's run loop so the embedding and first events are handled before the test
        // starts.
        host.run(200);
    }
    void TearDown() override
    {
        Kelvorn::Host::PlugFrameHost::closeView(view);
        if (controller != nullptr) {
            controller->terminate();
            controller->release();
        }
        Kelvorn::setProductEditorMaker(nullptr);
    }
    // The X window the editor created inside the host's window.
    unsigned long child() const { return view->getX11Platform()->getWindow(); }
    void pointer(int x, int y)
    {
        // XTest moves the real pointer to screen coordinates; XSync sends the request before the
        // run loop lets the editor see the event.
        XTestFakeMotionEvent(control, DefaultScreen(control), x, y, CurrentTime);
        XSync(control, False);
        host.run(60);
    }
    void button(bool down)
    {
        // Button 1 is the left button, pressed or released.
        XTestFakeButtonEvent(control, 1, down ? True : False, CurrentTime);
        XSync(control, False);
        host.run(60);
    }

    Window parent = 0;
    TempHome home;
    RecordingHandler handler;
    Kelvorn::Host::PlugFrameHost host;
    Kelvorn::QelVST3ControllerWrapper* controller = nullptr;
    Kelvorn::QelVST3EditorWrapper* view = nullptr;
};

TEST_F(EditorX11Test, EmbedsAsAMappedXEmbedChildOnTheHostsRunLoop)
{
    Window root = 0, parentOfChild = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree allocates the children list, freed right after.
    ASSERT_TRUE(XQueryTree(control, child(), &root, &parentOfChild, &children, &count));
    if (children != nullptr)
        XFree(children);
    EXPECT_EQ(parentOfChild, parent);
    XWindowAttributes attributes{};
    XGetWindowAttributes(control, child(), &attributes);
    EXPECT_EQ(attributes.map_state, IsViewable);
    EXPECT_EQ(attributes.width, 600);
    EXPECT_EQ(attributes.height, 472);

    // _XEMBED_INFO holds two 32-bit items, the XEmbed version and the flags, which Xlib returns as
    // longs.
    const Atom info = XInternAtom(control, "_XEMBED_INFO", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(control, child(), info, 0, 2, False, info, &type, &format, &items, &after, &data),
              Success);
    ASSERT_EQ(items, 2u);
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    EXPECT_EQ(words[0], 0u) << "version";
    // Flag value 1 is the XEmbed mapped flag.
    EXPECT_EQ(words[1], 1u) << "mapped";
    XFree(data);

    // One handler, for the X connection's socket, besides the two timers.
    EXPECT_EQ(host.handlerCount(), 1u) << "the X connection";
    EXPECT_TRUE(host.hasTimer(30));
    EXPECT_TRUE(host.hasTimer(33));

    const Window window = child();
    // removed must unregister everything and destroy the child, leaving the host's window without
    // children.
    view->removed();
    EXPECT_EQ(host.handlerCount(), 0u);
    EXPECT_EQ(host.timerCount(), 0u);
    XSync(control, False);
    XQueryTree(control, parent, &root, &parentOfChild, &children, &count);
    if (children != nullptr)
        XFree(children);
    EXPECT_EQ(count, 0u) << "window " << window << " is gone";
}

TEST_F(EditorX11Test, FollowsTheParentsSize)
{
    // The child window must follow a resize of the host's window.
    XResizeWindow(control, parent, 800, 600);
    XSync(control, False);
    host.run(200);
    XWindowAttributes attributes{};
    XGetWindowAttributes(control, child(), &attributes);
    EXPECT_EQ(attributes.width, 800);
    EXPECT_EQ(attributes.height, 600);
}

TEST_F(EditorX11Test, ADragOutOfTheWindowIsOneBalancedEdit)
{
    // y is the strip's 52 plus product y 50, where the knob of id 4 lies.
    pointer(50, 52 + 50);
    button(true);
    pointer(50, 52 + 30);
    // y 700 is below the 472-pixel window, with the button still held.
    pointer(50, 700); // below the window, still pressed
    button(false);
    host.run(100);
    std::map<Vst::ParamID, int> depth;
    int performs = 0;
    for (const auto& call : handler.calls) {
        EXPECT_EQ(call.id, 4u);
        // The depth of id 4 goes up on each begin and down on each end; anything else counts as a
        // perform.
        depth[call.id] += call.kind == 'b' ? 1 : call.kind == 'e' ? -1 : 0;
        performs += call.kind == 'p';
    }
    ASSERT_FALSE(handler.calls.empty());
    EXPECT_EQ(handler.calls.front().kind, 'b');
    EXPECT_EQ(handler.calls.back().kind, 'e');
    EXPECT_GT(performs, 0);
    EXPECT_EQ(depth[4], 0);
}

TEST_F(EditorX11Test, TooltipShowsBelowThePointerAndTakesNoInput)
{
    pointer(50, 52 + 50);
    // Long enough for the tooltip's still ticks to pass.
    host.run(800);
    auto* platform = view->getX11Platform();
    ASSERT_TRUE(platform->isTooltipShown());
    XWindowAttributes attributes{};
    XGetWindowAttributes(control, platform->getTooltipWindow(), &attributes);
    // The tooltip window's top lies below the pointer at y 102.
    EXPECT_GT(attributes.y, 52 + 50) << "below the pointer";
    int rectangles = -1, ordering = 0;
    // An empty input shape has no rectangles, so pointer events pass through the tooltip;
    // rectangles starts at -1 so a failed call does not read as 0.
    XRectangle* input = XShapeGetRectangles(control, platform->getTooltipWindow(), ShapeInput, &rectangles, &ordering);
    if (input != nullptr)
        XFree(input);
    EXPECT_EQ(rectangles, 0) << "the pointer passes through it";
    // Still shown after 300 more: the pointer over the tooltip does not hide it.
    host.run(300);
    EXPECT_TRUE(platform->isTooltipShown()) << "and it stays: no flicker";
}

TEST_F(EditorX11Test, TheChildWindowTakesTheSizeTheHostGrants)
{
    using Answer = Kelvorn::Host::PlugFrameHost::ResizeAnswer;
    // The host's window follows its answers, as a host's editor window does.
    host.onResize = [this](int width, int height) {
        // Resizes the host's window to the size answered, as a host's editor window would.
        XResizeWindow(control, parent, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(control, False);
    };
    // The cases run in order: the refusal keeps the 1200 x 944 that the Later case left.
    const struct {
        Answer answer;
        double zoom;
        int width, height; // what the window, getSize and the child window have afterwards
    } cases[] = {
        {Answer::Comparing, 1.25, 750, 590},
        {Answer::Synchronous, 1.5, 900, 708},
        {Answer::Later, 2.0, 1200, 944},
        {Answer::Refusing, 1.0, 1200, 944}, // refused: the window stays as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        host.resizeAnswer = c.answer;
        view->setZoom(c.zoom);
        host.run(200);
        XWindowAttributes parentAttributes{}, childAttributes{};
        XGetWindowAttributes(control, parent, &parentAttributes);
        XGetWindowAttributes(control, child(), &childAttributes);
        ViewRect size;
        view->getSize(&size);
        EXPECT_EQ(parentAttributes.width, c.width);
        EXPECT_EQ(parentAttributes.height, c.height);
        EXPECT_EQ(size.getWidth(), c.width);
        EXPECT_EQ(size.getHeight(), c.height);
        EXPECT_EQ(childAttributes.width, c.width);
        EXPECT_EQ(childAttributes.height, c.height);
    }
}

// Everything written to standard error while it lives.
class StandardErrorCapture {
public:
    // Buffered stderr output is flushed first so it does not end up in the capture; dup keeps the
    // old descriptor and dup2 points descriptor 2 at a temporary file.
    StandardErrorCapture() : file(std::tmpfile())
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(fileno(file), STDERR_FILENO);
    }
    ~StandardErrorCapture()
    {
        // Flushed again so the last captured lines reach the file before stderr is pointed back.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        std::fclose(file);
    }
    // Not copyable: two copies would restore and close the same descriptors twice.
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // The lines written so far that contain `what`.
    int countLines(const std::string& what) const
    {
        // Flushed and rewound so each call counts every line written so far from the start.
        std::fflush(stderr);
        std::rewind(file);
        int count = 0;
        char line[512];
        while (std::fgets(line, sizeof(line), file) != nullptr)
            count += std::string(line).find(what) != std::string::npos;
        return count;
    }

private:
    std::FILE* file;
    int saved = -1;
};

TEST_F(EditorX11Test, AHostThatDestroysItsWindowBeforeRemovedClosesQuietly)
{
    // The first pass uses the view from SetUp; a pass that finds view null builds a new host
    // window and view on the same controller and host.
    for (const bool runLoopInBetween : {false, true}) {
        SCOPED_TRACE(runLoopInBetween ? "the host's run loop turns before removed" : "removed at once");
        if (view == nullptr) {
            parent = XCreateSimpleWindow(control, DefaultRootWindow(control), 0, 0, 600, 472, 0, 0, 0);
            XMapWindow(control, parent);
            XSync(control, False);
            view = new Kelvorn::QelVST3EditorWrapper(controller, Kelvorn::VSTGUIEditor::Backend::X11);
            view->setFrame(&host);
            ASSERT_EQ(view->attached(reinterpret_cast<void*>(parent), kPlatformTypeX11EmbedWindowID), kResultOk);
            host.run(200);
        }
        // A fresh capture for each pass, so the counts below are per pass.
        StandardErrorCapture errors;
        // An error the view did not expect is still reported: a request on a window that is not ours.
        XMapWindow(view->getX11Platform()->getDisplay(), 0x7ffffff0);
        host.run(100);
        // The unexpected BadWindow is reported once.
        EXPECT_EQ(errors.countLines("X11 error ignored: BadWindow"), 1);

        XDestroyWindow(control, parent); // the host's window, and the view's child window with it
        XSync(control, False);
        // With the loop turned, the editor works against the destroyed windows before it is
        // closed.
        if (runLoopInBetween)
            host.run(200); // the editor's timer polls the pointer and draws meanwhile
        Kelvorn::Host::PlugFrameHost::closeView(view);
        // Still one line: closing after the host destroyed the windows reports no further X11
        // error.
        EXPECT_EQ(errors.countLines("X11 error"), 1) << "nothing about the windows the host destroyed";
    }
}

} // namespace
} // namespace vt_test
