// The bundle's editor, headless, as a host shows it.
#include "tools/presetbardemo/EditorSession.h"

#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presets/QelPresetManager.h"
#include "window/QelVST3EditorWrapper.h"

namespace Kelvorn::presetbardemo {

namespace {
// Any non-null parent serves the headless backend.
void* const kParent = reinterpret_cast<void*>(uintptr_t{1});
// Unscaled height of the strip above the editor's content; windowY() adds it before scaling.
constexpr double kStripHeight = 52.0;
} // namespace

EditorSession::EditorSession(double zoom)
{
    controller = new QelVST3ControllerWrapper();
    // If initialization fails, no view is made; the destructor checks for a null view.
    if (controller->initialize(nullptr) != Steinberg::kResultOk)
        return;
    // The zoom is set on the preset manager before the view exists.
    if (manager() != nullptr)
        manager()->setZoom(zoom);
    view = new QelVST3EditorWrapper(controller, VSTGUIEditor::Backend::Headless);
    view->setFrame(&host);
    // The session counts as opened only with both a successful attach and a headless platform
    // behind the view.
    opened = view->attached(kParent, Steinberg::kPlatformTypeX11EmbedWindowID) == Steinberg::kResultOk &&
             view->getHeadlessPlatform() != nullptr;
    tick();
}

EditorSession::~EditorSession()
{
    if (view != nullptr) {
        // The view is detached only if still attached, and its frame link is cleared before it is
        // released.
        if (view->isAttached())
            view->removed();
        view->setFrame(nullptr);
        view->release();
    }
    controller->terminate();
    controller->release();
}

void EditorSession::tick(int count)
{
    // 30 ms per tick, so tick(2) advances the host by 60 ms.
    host.advance(30 * static_cast<uint64_t>(count));
}

double EditorSession::windowX(double x) const
{
    return x * view->getZoom();
}
double EditorSession::windowY(double y) const
{
    // At zoom 2, y 10 lands at (10 + 52) * 2 = 124 in the window.
    return (y + kStripHeight) * view->getZoom();
}

void EditorSession::click(double x, double y, int32_t buttons)
{
    platform()->click(windowX(x), windowY(y), buttons);
    // Time moves on a second after each click, before the editor ticks.
    platform()->advanceTime(1000);
    tick();
}

void EditorSession::moveTo(double x, double y)
{
    platform()->mouseMove(windowX(x), windowY(y));
    tick();
}

void EditorSession::edit(int32_t id, double value)
{
    view->performParameterEdit(id, value);
    tick();
}

bool EditorSession::writePng(const std::string& path)
{
    tick(2);
    return platform()->writePng(path);
}

QelPresetBarEditor& EditorSession::bar() const
{
    return view->getPresetBar();
}
QelPresetManager* EditorSession::manager() const
{
    return controller->getPresetManager();
}
guikit::HeadlessPlatformFrame* EditorSession::platform() const
{
    return view->getHeadlessPlatform();
}

} // namespace Kelvorn::presetbardemo
