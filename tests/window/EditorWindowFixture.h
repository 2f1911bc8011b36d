// A VST 3 editor window over the headless frame, bound to a real controller binding whose host edits are
// recorded, with a stand-in product editor and our host's plug frame and run loop on a test clock.
#pragma once

#include "platform/guikit/HeadlessPlatformFrame.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presets/GlobalSettings.h"
#include "tests/plugin/ControllerTestSupport.h"
#include "tests/window/StandInProductEditor.h"
#include "tools/host/PlugFrameHost.h"
#include "window/QelProductEditorFactory.h"
#include "window/QelVST3EditorWrapper.h"

#include <gtest/gtest.h>

namespace vt_test {

class EditorWindowFixture : public ::testing::Test {
protected:
    // Any non-null parent will do for the headless backend.
    static inline void* const kParent = reinterpret_cast<void*>(uintptr_t{1});

    void SetUp() override
    {
        // The zoom and hints the library read at load came from the real home: take the temporary one's.
        readGuiGlobalSettings();
        Kelvorn::setProductEditorMaker(makeStandInProductEditor);
        controller = new Kelvorn::QelVST3ControllerWrapper();
        ASSERT_EQ(controller->initialize(nullptr), Steinberg::kResultOk);
        controller->setComponentHandler(&handler);
        view = new Kelvorn::QelVST3EditorWrapper(controller, Kelvorn::VSTGUIEditor::Backend::Headless);
        product = StandInProductEditor::last;
        ASSERT_NE(product, nullptr);
    }
    void TearDown() override
    {
        Kelvorn::Host::PlugFrameHost::closeView(view);
        controller->terminate();
        controller->release();
        Kelvorn::setProductEditorMaker(nullptr);
    }
    // As hosts open a view: the plug frame, a window of the size getSize reports, attached.
    void openView()
    {
        view->setFrame(&host);
        Steinberg::ViewRect size;
        view->getSize(&size);
        host.setWindowSize(size.getWidth(), size.getHeight());
        ASSERT_EQ(view->attached(kParent, Steinberg::kPlatformTypeX11EmbedWindowID), Steinberg::kResultOk);
        product = StandInProductEditor::last;
    }
    // Editor ticks of 30 ms on the host's clock.
    void tick(int count = 1) { host.advance(30 * static_cast<uint64_t>(count)); }
    Kelvorn::guikit::HeadlessPlatformFrame& platform() { return *view->getHeadlessPlatform(); }
    // Window pixels of a point in the product area (unscaled), at the window's current scale.
    double wx(double x) const { return x * view->getZoom(); }
    double wy(double y) const { return (y + 52.0) * view->getZoom(); }

    TempHome home;
    RecordingHandler handler;
    Kelvorn::Host::PlugFrameHost host;
    Kelvorn::QelVST3ControllerWrapper* controller = nullptr;
    Kelvorn::QelVST3EditorWrapper* view = nullptr;
    StandInProductEditor* product = nullptr;
};

} // namespace vt_test
