// Editor window over the headless frame: open and close, run-loop work, size limits, pop-up deferral, zoom.
#include "tests/window/EditorWindowFixture.h"

#include "gui/engine/QelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "platform/guikit/ViewContainer.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"
#include "window/QelFrame.h"

#include <cmath>

namespace vt_test {
namespace {

using namespace Steinberg;
using Kelvorn::QelVST3EditorWrapper;

using EditorWindowTest = EditorWindowFixture;

TEST_F(EditorWindowTest, OpensOnlyInAnX11WindowAndNothingBeforeOpening)
{
    // Before openView the view has no frame, so no container can be made.
    EXPECT_EQ(view->createViewContainer(QelRect(0, 0, 10, 10)), nullptr) << "no frame before open";
    EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
    EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeHWND), kResultFalse);
    EXPECT_EQ(view->attached(kParent, kPlatformTypeHWND), kResultFalse);
    // The host may not resize the window; only the zoom changes its size.
    EXPECT_EQ(view->canResize(), kResultFalse);
    ViewRect size;
    ASSERT_EQ(view->getSize(&size), kResultTrue);
    EXPECT_EQ(size.getWidth(), 600);
    // 472 is the product GUI's 420 plus the 52-pixel strip above it.
    EXPECT_EQ(size.getHeight(), 472) << "the product GUI and the 52-pixel strip";

    openView();
    EXPECT_EQ(product->opens, 1);
    ASSERT_NE(view->getFrame(), nullptr);
    // The product content starts below the strip.
    EXPECT_EQ(view->getContent()->getViewSize().top, 52.0);
    auto* container = view->createViewContainer(QelRect(0, 0, 10, 10));
    ASSERT_NE(container, nullptr);
    static_cast<Kelvorn::CQelViewContainerWrapper*>(container)->getView()->forget(); // never added anywhere
    delete container;
    EXPECT_EQ(view->createBitmap(130, 1), nullptr) << "only source 0 makes bitmaps";
}

TEST_F(EditorWindowTest, RunLoopWorkFollowsTheHostsFrameWhicheverComesFirst)
{
    // attached before setFrame: the timers wait for the run loop.
    ASSERT_EQ(view->attached(kParent, kPlatformTypeX11EmbedWindowID), kResultOk);
    // Attached without a plug frame, the view has no run loop to put timers on.
    EXPECT_EQ(host.timerCount(), 0u);
    view->setFrame(&host);
    // The 30 ms editor timer and the 33 ms deferred-update timer appear once the frame is set.
    EXPECT_TRUE(host.hasTimer(30)) << "the editor timer";
    EXPECT_TRUE(host.hasTimer(33)) << "the deferred-update timer";
    // Three 30 ms ticks give three idles of the product editor.
    tick(3);
    EXPECT_EQ(product->idles, 3);
    // Dropping the frame takes both timers off, and setting it again puts both back.
    view->setFrame(nullptr);
    EXPECT_EQ(host.timerCount(), 0u);
    view->setFrame(&host);
    EXPECT_EQ(host.timerCount(), 2u);
}

TEST_F(EditorWindowTest, NoTimerCallbackReachesAViewThatWasRemovedOrDestroyed)
{
    openView();
    // The handlers are copied before removal so the test can call them as a late host would.
    const auto handlers = host.timerHandlers();
    ASSERT_EQ(handlers.size(), 2u);
    // removed takes off every timer and handler, and the idle count must not move afterwards.
    view->removed();
    EXPECT_EQ(host.timerCount(), 0u);
    EXPECT_EQ(host.handlerCount(), 0u);
    const int32_t idles = product->idles;
    for (const auto& handler : handlers)
        handler->onTimer(); // a host that calls once more after unregistering
    EXPECT_EQ(product->idles, idles);
    view->setFrame(nullptr);
    view->release();
    view = nullptr;
    for (const auto& handler : handlers)
        handler->onTimer(); // the view is gone: nothing may run (the sanitizer watches)
}

TEST_F(EditorWindowTest, TheDeferredUpdateTimerMovesToAnotherOpenEditorsRunLoop)
{
    openView();
    auto* second = new Kelvorn::QelVST3ControllerWrapper();
    ASSERT_EQ(second->initialize(nullptr), kResultOk);
    Kelvorn::Host::PlugFrameHost secondHost;
    auto* secondView = new QelVST3EditorWrapper(second, Kelvorn::VSTGUIEditor::Backend::Headless);
    secondView->setFrame(&secondHost);
    ASSERT_EQ(secondView->attached(kParent, kPlatformTypeX11EmbedWindowID), kResultOk);
    // The deferred-update timer exists once per process and sits on the run loop of the first view
    // that offered one.
    EXPECT_TRUE(host.hasTimer(33)) << "one process-wide timer, on the first loop offered";
    EXPECT_FALSE(secondHost.hasTimer(33));
    // When that view goes, the timer moves to the loop of the view still open.
    view->removed();
    EXPECT_TRUE(secondHost.hasTimer(33)) << "the first view's loop may go: the timer moved";
    EXPECT_EQ(host.timerCount(), 0u);
    secondView->removed();
    secondView->setFrame(nullptr);
    secondView->release();
    EXPECT_EQ(secondHost.timerCount(), 0u);
    second->terminate();
    second->release();
}

TEST_F(EditorWindowTest, SizeConstraintKeepsTheOneWindowSize)
{
    openView();
    // The offered rectangle is 500 x 100 at (10, 20).
    ViewRect offered(10, 20, 510, 120); // 500 x 100
    EXPECT_EQ(view->checkSizeConstraint(&offered), kResultOk);
    // The origin is kept; width and height become the one allowed size, 600 x 472.
    EXPECT_EQ(offered.left, 10);
    EXPECT_EQ(offered.top, 20);
    EXPECT_EQ(offered.getWidth(), 600);
    EXPECT_EQ(offered.getHeight(), 472);
}

TEST_F(EditorWindowTest, SizeRequestsWaitWhileAPopupIsOpen)
{
    openView();
    const size_t before = host.resizeRequests().size();
    view->setPopupOpen(true);
    // A product size of 400 x 300 becomes a window request of 400 x 352, adding the strip.
    view->setEditorSize(400, 300);
    EXPECT_EQ(host.resizeRequests().size(), before) << "held back";
    view->setPopupOpen(false);
    ASSERT_EQ(host.resizeRequests().size(), before + 1) << "applied once";
    EXPECT_EQ(host.resizeRequests().back().getWidth(), 400);
    EXPECT_EQ(host.resizeRequests().back().getHeight(), 352);
    // A second close applies nothing more: the held request was used once.
    view->setPopupOpen(false);
    EXPECT_EQ(host.resizeRequests().size(), before + 1);

    view->setPopupOpen(true);
    // A held size with zero width is dropped when the pop-up closes.
    view->setEditorSize(0, 300);
    view->setPopupOpen(false);
    EXPECT_EQ(host.resizeRequests().size(), before + 1) << "a size without area is dropped";
}

TEST_F(EditorWindowTest, ButtonsReadZeroWhileAPopupIsOpen)
{
    openView();
    // A move with the left button held; the tick lets the editor read the button state.
    platform().mouseMove(wx(300), wy(200), Kelvorn::guikit::kLeftButton);
    tick();
    int32_t buttons = -1;
    EXPECT_EQ(*view->getMouseButtons(&buttons), Kelvorn::guikit::kLeftButton);
    view->setPopupOpen(true);
    tick();
    // With a pop-up open, the buttons read 0 even while one is held.
    EXPECT_EQ(*view->getMouseButtons(&buttons), 0);
    view->setPopupOpen(false);
}

TEST_F(EditorWindowTest, ZoomTableOnThe472PixelWindow)
{
    openView();
    const struct {
        double factor;
        int32_t width;
        int32_t height;
        double scale;
    } cases[] = {
        {0.005, 600, 472, 1.0},                           // unset counts as 100 %
        {5.0, 2400, 1888, 4.0},                           // clamped to 400 %
        {0.7, static_cast<int32_t>(600 * 0.7), 330, 0.7}, // 330/472 is raised to 0.7
        {1.25, 750, 590, 1.25},
        {2.0, 1200, 944, 2.0},
    };
    // Each zoom factor sets scale and window size together: 0.7 gives 600 * 0.7 = 420 by 472 * 0.7
    // = 330.4, truncated to 330.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        view->setZoom(c.factor);
        EXPECT_DOUBLE_EQ(view->getZoom(), c.scale);
        // Mouse coordinates scale the other way: at zoom 2 a window pixel is half a product pixel.
        EXPECT_DOUBLE_EQ(view->getMouseScale(), 1.0 / c.scale);
        EXPECT_EQ(view->getFrame()->getWindowWidth(), c.width);
        EXPECT_EQ(view->getFrame()->getWindowHeight(), c.height);
        EXPECT_EQ(platform().getWidth(), c.width);
        EXPECT_EQ(host.windowWidth(), c.width) << "the host's window";
        EXPECT_EQ(host.windowHeight(), c.height);
        ViewRect size;
        view->getSize(&size);
        EXPECT_EQ(size.getHeight(), c.height) << "the host sees the zoomed size";
        ViewRect offered(0, 0, 100, 100);
        view->checkSizeConstraint(&offered);
        // The size constraint follows the zoom, so any offered size turns into the zoomed window
        // size.
        EXPECT_EQ(offered.getHeight(), c.height) << "the limits follow the zoom";
    }
}

TEST_F(EditorWindowTest, MousePositionIsInProductPixelsBelowTheStrip)
{
    openView();
    // Window (0, 0) is product (0, -52) at zoom 1, inside the strip.
    platform().mouseMove(0, 0);
    tick();
    QelPoint where;
    view->getMousePosition(&where);
    EXPECT_DOUBLE_EQ(where.x, 0.0);
    EXPECT_DOUBLE_EQ(where.y, -52.0);
    view->setZoom(2.0);
    // At zoom 2, window (100, 104) gives product (100 / 2, 104 / 2 - 52) = (50, 0).
    platform().mouseMove(100, 104);
    tick();
    view->getMousePosition(&where);
    EXPECT_DOUBLE_EQ(where.x, 50.0);
    EXPECT_DOUBLE_EQ(where.y, 0.0);
}

TEST_F(EditorWindowTest, ReopeningKeepsTheZoomAndThePresetManager)
{
    openView();
    // The zoom command: the window's zoom, then the stored setting.
    view->setZoom(1.5);
    controller->getPresetManager()->setZoom(1.5);
    view->removed();
    view->manager = nullptr; // what the bar's close may leave behind
    openView();
    EXPECT_EQ(product->opens, 2);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.5) << "the new frame draws at the kept zoom";
    // 600 * 1.5 = 900 and 472 * 1.5 = 708: the reopened window takes the kept zoom.
    EXPECT_EQ(view->getFrame()->getWindowWidth(), 900);
    EXPECT_EQ(view->getFrame()->getWindowHeight(), 708);
    // The view gets the preset manager back from the controller on reopening.
    EXPECT_EQ(view->manager, controller->getPresetManager());
    EXPECT_EQ(view->getUserData(), controller->getParametersController());
}

TEST_F(EditorWindowTest, FrameLevelContainersLieAboveTheProductAndKeepTheirViews)
{
    openView();
    // A frame-level container covering the product area below the strip.
    QelViewContainer* overlay = view->createFrameViewContainer(QelRect(0, 52, 600, 472));
    ASSERT_NE(overlay, nullptr);
    auto* kitView = static_cast<Kelvorn::CQelViewContainerWrapper*>(overlay)->getView();
    overlay->addControl(new DragControl(QelRect(10, 10, 20, 20), 150));
    view->addViewContainer(overlay);
    // Added last, it draws above the content container.
    EXPECT_EQ(view->getFrame()->getChildren().back(), kitView) << "above the content container";
    EXPECT_FALSE(view->containsViewContainer(overlay)) << "not part of the product area";
    view->removeViewContainer(overlay);
    // Removal takes it out of the frame, but its own child views stay, as the re-add shows.
    EXPECT_FALSE(view->getFrame()->isChild(kitView));
    view->addViewContainer(overlay);
    EXPECT_EQ(kitView->getChildren().size(), 1u) << "its views survive the round trip";
}

TEST_F(EditorWindowTest, OneFullRedrawEvery101Ticks)
{
    openView();
    tick(3); // the first picture
    int32_t fullRedraws = 0;
    // Over 101 ticks the frame does exactly one full redraw.
    for (int i = 0; i < 101; ++i) {
        const int32_t before = view->getFrame()->getRedrawCount();
        tick();
        fullRedraws += view->getFrame()->getRedrawCount() - before;
    }
    EXPECT_EQ(fullRedraws, 1);
}

TEST_F(EditorWindowTest, ParametersArePushedAtCreationAndAtEveryOpen)
{
    // Counts the changes with id 114 that the product editor received.
    const auto pushes = [&] {
        return std::count_if(product->parameters.begin(), product->parameters.end(),
                             [](const auto& change) { return change.first == 114; });
    };
    // One push when the view is created, before any open.
    EXPECT_EQ(pushes(), 1);
    openView();
    // Each openView pushes once more.
    EXPECT_EQ(pushes(), 2);
    view->removed();
    openView();
    EXPECT_EQ(pushes(), 3);
}

} // namespace
} // namespace vt_test
