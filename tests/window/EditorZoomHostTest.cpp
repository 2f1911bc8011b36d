// The bundle's editor window (product editor and strip) over the headless frame, zoomed with hosts that
// answer resize requests in their own ways, and moved by a host from one parent window to another: the
// host's window, getSize, the child window, the picture and the strip's zoom stay one state.
#include "parameters/ParameterId.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presetbar/PresetBarScaleCornerControl.h"
#include "presetbar/PresetBarScaleMenuButton.h"
#include "presetbar/PresetBarScaleOptionMenuHandler.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"
#include "tests/plugin/ControllerTestSupport.h"
#include "tools/host/PlugFrameHost.h"
#include "window/QelProductEditorFactory.h"
#include "window/QelVST3EditorWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace vt_test {
namespace {

using namespace Steinberg;
using Kelvorn::Host::PlugFrameHost;
using Answer = PlugFrameHost::ResizeAnswer;

// The product GUI and the strip above it, unscaled.
constexpr int32_t kWidth = 1192;
constexpr int32_t kStripHeight = 52;
constexpr int32_t kHeight = 253 + kStripHeight;

double clamped(double zoom)
{
    return std::clamp(zoom, 0.7, 4.0);
}

class ProductWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The zoom and hints the library read at load came from the real home: take the temporary one's.
        readGuiGlobalSettings();
        Kelvorn::setProductEditorMaker(nullptr); // the product's own editor
        controller = new Kelvorn::QelVST3ControllerWrapper();
        ASSERT_EQ(controller->initialize(nullptr), kResultOk);
        controller->setComponentHandler(&handler);
    }
    void TearDown() override
    {
        tick(); // a host that answers later has nothing left to answer
        PlugFrameHost::closeView(view);
        controller->terminate();
        controller->release();
    }
    // As hosts open a view: a new one, the plug frame, a window of the size getSize reports, attached.
    void openView()
    {
        view = new Kelvorn::QelVST3EditorWrapper(controller, Kelvorn::VSTGUIEditor::Backend::Headless);
        view->setFrame(&host);
        attachToNewParent();
    }
    // The host keeps the view and moves it: removed, then attached to a new parent of the size getSize
    // reports.
    void reattach()
    {
        ASSERT_EQ(view->removed(), kResultOk);
        attachToNewParent();
    }
    void attachToNewParent()
    {
        ViewRect size;
        view->getSize(&size);
        host.setWindowSize(size.getWidth(), size.getHeight());
        void* parent = reinterpret_cast<void*>(uintptr_t{++parents}); // any non-null id serves headless
        ASSERT_EQ(view->attached(parent, kPlatformTypeX11EmbedWindowID), kResultOk);
        tick(2);
    }
    void tick(int count = 1) { host.advance(30 * static_cast<uint64_t>(count)); }

    QelPresetBarEditor& bar() { return view->getPresetBar(); }
    Kelvorn::guikit::HeadlessPlatformFrame& platform() { return *view->getHeadlessPlatform(); }
    // Window pixels of a point of the strip (frame coordinates), at the window's scale.
    double wx(double x) { return x * view->getZoom(); }
    double wy(double y) { return y * view->getZoom(); }
    static constexpr double kZoomX = 32.0, kZoomY = 14.0;

    // A press of its own, well apart from the last one (never half of a double click).
    void click(double x, double y, int32_t buttons = Kelvorn::guikit::kLeftButton)
    {
        platform().advanceTime(1000);
        platform().click(wx(x), wy(y), buttons);
        tick();
    }
    void wheel(float notches)
    {
        platform().wheel(wx(kZoomX), wy(kZoomY), notches);
        tick();
    }
    // The zoom menu's item at `index`, chosen with the mouse; the menu is opened first when it is shut.
    void chooseZoomMenuItem(int32_t index)
    {
        if (!bar().zoomMenuHandler->isMenuOpen())
            click(kZoomX, kZoomY);
        ASSERT_TRUE(bar().zoomMenuHandler->isMenuOpen());
        // The menu lies in the product area, below the strip.
        const QelRect placed = bar().zoomMenuHandler->getPackageRect();
        const QelMenuItem* item = bar().zoomMenuHandler->getMenu()->getItem(index);
        ASSERT_NE(item, nullptr);
        click(placed.left + (item->rect.left + item->rect.right) / 2.0,
              kStripHeight + placed.top + (item->rect.top + item->rect.bottom) / 2.0);
    }

    // The last resize request asked for the size of `zoom`, while getSize still reported the size of `from`:
    // the view keeps its size until the host answers.
    void expectLastRequest(double zoom, double from)
    {
        ASSERT_FALSE(host.resizeRequests().empty());
        EXPECT_EQ(host.resizeRequests().back().getWidth(), static_cast<int32_t>(kWidth * zoom));
        EXPECT_EQ(host.resizeRequests().back().getHeight(), static_cast<int32_t>(kHeight * zoom));
        EXPECT_EQ(host.sizesAtRequests().back().getWidth(), static_cast<int32_t>(kWidth * from)) << "getSize";
        EXPECT_EQ(host.sizesAtRequests().back().getHeight(), static_cast<int32_t>(kHeight * from)) << "getSize";
    }

    // The one state of a window at `zoom`: the host's window, the size the view reports, the child window
    // and the picture have the zoom's size; the picture is drawn at the scale that follows its height (what
    // the corner steps from); the zoom button and the corner show the zoom and step from it.
    void expectOneState(double zoom)
    {
        const auto width = static_cast<int32_t>(kWidth * zoom);
        const auto height = static_cast<int32_t>(kHeight * zoom);
        const double scale = clamped(static_cast<double>(height) / kHeight);
        EXPECT_NEAR(bar().zoom, zoom, 1e-9);
        EXPECT_NEAR(bar().scale, scale, 1e-9);
        ViewRect size;
        view->getSize(&size);
        EXPECT_EQ(size.getWidth(), width) << "getSize";
        EXPECT_EQ(size.getHeight(), height) << "getSize";
        EXPECT_EQ(host.windowWidth(), width) << "the host's window";
        EXPECT_EQ(host.windowHeight(), height) << "the host's window";
        EXPECT_EQ(platform().getWidth(), width) << "the child window";
        EXPECT_EQ(platform().getHeight(), height) << "the child window";
        const Kelvorn::guikit::Frame& frame = *view->getFrame();
        EXPECT_EQ(frame.getWindowWidth(), width) << "the picture";
        EXPECT_EQ(frame.getWindowHeight(), height) << "the picture";
        EXPECT_NEAR(frame.getZoom(), scale, 1e-9) << "the picture's scale";
        EXPECT_NEAR(view->getMouseScale(), 1.0 / scale, 1e-9);
        ASSERT_NE(bar().zoomButton, nullptr);
        ASSERT_NE(bar().zoomCorner, nullptr);
        EXPECT_NEAR(bar().zoomButton->zoom, zoom, 1e-9) << "what the wheel and the menu step from";
        EXPECT_NEAR(bar().zoomCorner->zoom, zoom, 1e-9);
        char percent[16];
        formatZoomPercent(zoom, percent, sizeof(percent));
        EXPECT_STREQ(bar().zoomButton->text, percent);
    }

    TempHome home;
    RecordingHandler handler;
    PlugFrameHost host;
    Kelvorn::QelVST3ControllerWrapper* controller = nullptr;
    Kelvorn::QelVST3EditorWrapper* view = nullptr;
    uintptr_t parents = 0;
};

// The zoom menu's items used here.
constexpr int32_t k150Percent = 4;
constexpr int32_t kIncrease5Percent = 8;

struct HostCase {
    const char* name;
    Answer answer;
};
void PrintTo(const HostCase& host, std::ostream* out)
{
    *out << host.name;
}

class HostAnswers : public ProductWindow, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostAnswers, StoredZoomWheelMenuAndReopenKeepOneSize)
{
    host.resizeAnswer = GetParam().answer;
    // A host that refuses keeps the view, its picture and the strip's zoom as they were before the request.
    const bool grants = GetParam().answer != Answer::Refusing;
    controller->getPresetManager()->setZoom(1.25);

    openView();
    {
        SCOPED_TRACE("opened with a stored zoom of 125 %");
        expectLastRequest(1.25, 1.0);
        expectOneState(grants ? 1.25 : 1.0);
        if (grants) {
            EXPECT_EQ(host.windowWidth(), 1490);
            EXPECT_EQ(host.windowHeight(), 381);
        }
    }
    {
        SCOPED_TRACE("a wheel notch up on the zoom button");
        wheel(1.0f);
        expectLastRequest(grants ? 1.30 : 1.05, grants ? 1.25 : 1.0);
        expectOneState(grants ? 1.30 : 1.0);
    }
    {
        SCOPED_TRACE("\"150%\" from the zoom menu");
        chooseZoomMenuItem(k150Percent);
        EXPECT_FALSE(bar().zoomMenuHandler->isMenuOpen());
        expectLastRequest(1.5, grants ? 1.30 : 1.0);
        expectOneState(grants ? 1.5 : 1.0);
    }
    {
        SCOPED_TRACE("closed and opened again");
        const size_t requests = host.resizeRequests().size();
        tick();
        PlugFrameHost::closeView(view);
        openView();
        if (grants)
            expectLastRequest(1.5, 1.0); // a new view starts at 100 %
        else
            EXPECT_EQ(host.resizeRequests().size(), requests) << "the zoom the window kept was stored: 100 %";
        expectOneState(grants ? 1.5 : 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostAnswers,
                         ::testing::Values(HostCase{"ResizesAndCallsOnSizeInside", Answer::Synchronous},
                                           HostCase{"ComparesGetSizeFirst", Answer::Comparing},
                                           HostCase{"AnswersOnALaterTick", Answer::Later},
                                           HostCase{"Refuses", Answer::Refusing}),
                         [](const auto& info) { return std::string(info.param.name); });

using Reattach = ProductWindow;

TEST_F(Reattach, TheStripsZoomItsStepsAndTheWindowAreOneState)
{
    openView();
    for (const double zoom : {0.7, 1.0, 1.05, 1.5, 4.0}) {
        SCOPED_TRACE(zoom);
        controller->getPresetManager()->setZoom(zoom);
        view->parameterChanged(kZoomSetting, 0.0); // the setting's echo: the window takes the zoom
        tick();
        reattach();
        expectOneState(zoom);

        const double up = clamped(zoom + 0.05);
        wheel(1.0f);
        expectOneState(up);
        const double down = clamped(up - 0.05);
        wheel(-1.0f);
        expectOneState(down);
        chooseZoomMenuItem(kIncrease5Percent);
        expectOneState(clamped(down + 0.05));
        EXPECT_TRUE(bar().zoomMenuHandler->isMenuOpen()) << "the 5 % steps keep the menu open";
        click(kZoomX, kZoomY, Kelvorn::guikit::kLeftButton | Kelvorn::guikit::kControl);
        EXPECT_FALSE(bar().zoomMenuHandler->isMenuOpen());
        expectOneState(1.0);
        EXPECT_EQ(controller->getPresetManager()->zoomPercent, 100) << "the stored zoom";
    }
}

} // namespace
} // namespace vt_test
