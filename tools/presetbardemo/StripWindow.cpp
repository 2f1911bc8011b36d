// A small editor window for the preset strip alone, over a headless kit frame.
#include "tools/presetbardemo/StripWindow.h"

#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "parameters/ParameterId.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "presetbar/PresetBarTags.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"

#include <cstring>

namespace Kelvorn::presetbardemo {

namespace {
// The main panel's artwork (without the extensions panel).
constexpr int32_t kMainPanelImage = 12100;
} // namespace

// The strip receives this window as its engine, and the preset manager receives it as its
// controller, with the given undo clock.
StripWindow::StripWindow(const TickClock* clock)
    : QelPresetBarEditor(this), presetManager(std::make_unique<QelPresetManager>(this, clock))
{
    // The frame covers the strip band on top plus the product area, unscaled. The platform pointer
    // is taken before the move because the unique_ptr is empty afterwards.
    frame = new guikit::Frame({0, 0, double(kProductWidth), double(kProductHeight + kPresetBarHeight)});
    auto backend = std::make_unique<guikit::HeadlessPlatformFrame>();
    platform = backend.get();
    frame->open(std::move(backend));
    // This is set before open() below, so the strip has a manager when it builds.
    manager = presetManager.get();

    // The product area: the main panel's artwork stands in for the product editor.
    const QelRect productRect(0, kPresetBarHeight, kProductWidth, kProductHeight + kPresetBarHeight);
    // The product area starts at y = kPresetBarHeight, below the strip. That is the same offset
    // windowY adds and getMousePosition removes.
    auto* view = new CQelViewContainer(toKitRect(productRect));
    // The wrapper is kept in containers, so the destructor can find the view again; content is
    // only a raw pointer into it.
    containers.push_back(std::make_unique<CQelViewContainerWrapper>(this, view, this, true));
    content = containers.back().get();
    content->setBackgroundColor(QelColor(0, 0, 0, 255));
    content->setBackgroundBitmapId(kMainPanelImage);
    frame->addView(view);

    // Every id in the table is reported as 0.0 once before open() and again after it. Values
    // therefore reach the strip both ahead of the views open() creates and after they exist.
    for (int32_t id = 0; id < kParameterTableSize; ++id)
        QelPresetBarEditor::parameterChanged(id, 0.0);
    open(kProductWidth, kProductHeight);
    for (int32_t id = 0; id < kParameterTableSize; ++id)
        QelPresetBarEditor::parameterChanged(id, 0.0);
}

// The strip is closed while the frame still exists. Views still attached are released by
// frame->close(). Detached ones, such as closed pop-ups, are released by the loop first. The
// wrappers are cleared only after that.
StripWindow::~StripWindow()
{
    QelPresetBarEditor::close();
    // The views go with the frame; the pop-ups that are not attached now are released here.
    for (auto& container : containers) {
        guikit::View* view = container->getView();
        if (view != nullptr && view->getParentView() == nullptr)
            view->forget();
    }
    frame->close();
    containers.clear();
}

// Idle runs first so that anything the strip changed in this tick is drawn by the frame's idle in
// the same tick.
void StripWindow::tick()
{
    onIdle();
    frame->idle();
}

double StripWindow::windowX(double x) const
{
    return x * scale;
}
// Product y = 0 lies just below the strip, so y is shifted before scaling. For example, y = -10 at
// scale 2.0 gives (kPresetBarHeight - 10) * 2.
double StripWindow::windowY(double y) const
{
    return (y + kPresetBarHeight) * scale;
}

// Everything is invalidated and redrawn before the platform writes its pixels, so the picture is
// the whole current frame.
bool StripWindow::writePng(const std::string& path) const
{
    frame->invalidateAll();
    frame->idle();
    return platform->writePng(path);
}

// Every request is recorded, with null strings as empty ones. The answer is copied only when it
// fits with its terminator. With a size of 1024, a 1023-character path fits and a 1024-character
// one is refused.
bool StripWindow::saveFileDialog(const char* title, const char* folder, const char* defaultName,
                                 const char* description, const char* extension, char* result)
{
    const auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
    saveRequests.push_back({text(title), text(folder), text(defaultName), text(description), text(extension)});
    if (!saveAnswer || result == nullptr || saveAnswer->size() >= kFileDialogPathSize)
        return false;
    std::memcpy(result, saveAnswer->c_str(), saveAnswer->size() + 1);
    return true;
}

// The requested zoom is clamped and kept in zoom. The window height is truncated to whole pixels,
// and scale is recomputed from that height and clamped again. If t * z comes to 400.7, the height
// is 400 and scale is 400 / t, slightly below z.
void StripWindow::setZoom(double factor)
{
    double z = factor;
    clampZoom(&z);
    const int32_t t = kProductHeight + kPresetBarHeight;
    const int32_t windowHeight = int32_t(t * z);
    zoom = z;
    double s = double(windowHeight) / t;
    clampZoom(&s);
    scale = s;
    frame->setZoom(s);
    frame->invalidateAll();
}

// The mouseable area equals the view's rect. The wrapper is owned by containers; the view is not
// attached here but by addViewContainer.
QelViewContainer* StripWindow::createFrameViewContainer(const QelRect& rect)
{
    auto* view = new CQelViewContainer(toKitRect(rect));
    view->setMouseableArea(toKitRect(rect));
    containers.push_back(std::make_unique<CQelViewContainerWrapper>(this, view, this, true));
    return containers.back().get();
}

QelViewContainer* StripWindow::createViewContainer(const QelRect& rect)
{
    return createFrameViewContainer(rect);
}

// Only a view with no parent is attached, so adding the same container twice does nothing. Non-kit
// containers are ignored.
void StripWindow::addViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    if (wrapper != nullptr && wrapper->getView() != nullptr && wrapper->getView()->getParentView() == nullptr)
        frame->addView(wrapper->getView());
}

// The view is detached only when the frame is its direct parent. It stays owned through containers
// and is released in the destructor.
void StripWindow::removeViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    if (wrapper != nullptr && wrapper->getView() != nullptr && wrapper->getView()->getParentView() == frame)
        frame->removeView(wrapper->getView(), false);
}

bool StripWindow::containsViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    return wrapper != nullptr && wrapper->getView() != nullptr && wrapper->getView()->getParentView() == frame;
}

// The y coordinate is shifted so that points inside the strip come out negative. where is left
// unchanged when the frame reports no location.
QelPoint* StripWindow::getMousePosition(QelPoint* where)
{
    if (where == nullptr)
        return where;
    guikit::Point point;
    if (frame->getCurrentMouseLocation(point))
        *where = QelPoint(point.x, point.y - kPresetBarHeight);
    return where;
}

int32_t* StripWindow::getMouseButtons(int32_t* buttons)
{
    // While a pop-up is open, no buttons are reported.
    if (buttons != nullptr)
        *buttons = popupOpen ? 0 : frame->getCurrentMouseButtons();
    return buttons;
}

// Strip edits are recorded and echoed to the strip only; they do not reach the preset manager.
void StripWindow::performParameterEdit(int32_t id, double value)
{
    engineEdits.emplace_back(id, value);
    QelPresetBarEditor::parameterChanged(id, value);
}

void StripWindow::invalidateFrame()
{
    frame->invalidateAll();
}

// Only ids below kEffectParameterCount, the ones stored in presets, reach the manager. Every id is
// recorded and echoed to the strip.
void StripWindow::editParameter(int32_t id, double value)
{
    edits.emplace_back(id, value);
    if (id >= 0 && id < kEffectParameterCount)
        presetManager->onParameterChange(id, value);
    QelPresetBarEditor::parameterChanged(id, value);
}

void StripWindow::valueChanged(guikit::Control* control)
{
    // A control's tag and value go to the strip; a null control is ignored.
    if (control != nullptr)
        QelPresetBarEditor::valueChanged(control->getTag(), control->getValue());
}

} // namespace Kelvorn::presetbardemo
