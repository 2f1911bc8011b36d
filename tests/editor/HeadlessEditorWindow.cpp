// The headless editor window: engine operations on a kit frame, edits recorded and echoed.
#include "tests/editor/HeadlessEditorWindow.h"

#include "gui/toolkit/CQelBitmap.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "parameters/ParameterId.h"
#include "parameters/ParameterTable.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "presets/FactoryBank.h"

using namespace Kelvorn;

namespace vt_test {

namespace {

guikit::View* kitViewOf(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    return wrapper != nullptr ? wrapper->getView() : nullptr;
}

// The window's background around the product area.
const guikit::Color kFrameColor{30, 30, 30, 255};

} // namespace

HeadlessEditorWindow::HeadlessEditorWindow(const QelTickClock* clock)
    : productEditor(std::make_unique<QelVantorTavine_v2Editorr>(this, clock))
{
    for (int32_t id = 0; id < kParameterTableSize; ++id)
        values[static_cast<size_t>(id)] = getParameterDefault(id);
}

bool HeadlessEditorWindow::loadFactoryPreset(int32_t index, std::string* name)
{
    double program[kEffectParameterCount];
    char presetName[kPresetNameSize] = {};
    getFactoryPreset(index, program, presetName, nullptr);
    for (int32_t id = 0; id < kEffectParameterCount; ++id)
        values[static_cast<size_t>(id)] = program[id];
    if (name != nullptr)
        *name = presetName;
    return index >= 0 && index < kFactoryPresetCount;
}

HeadlessEditorWindow::~HeadlessEditorWindow()
{
    close();
}

void HeadlessEditorWindow::open(double zoom, bool pushValues)
{
    close();
    const QelRect& r = productEditor->editorRect;
    const guikit::Rect size{0, 0, r.right - r.left, r.bottom - r.top};
    frame = new guikit::Frame(size);
    auto backend = std::make_unique<guikit::HeadlessPlatformFrame>();
    headless = backend.get();
    frame->open(std::move(backend));
    frame->setZoom(zoom);
    frame->setBackgroundColor(kFrameColor);
    contentView = new CQelViewContainer(size);
    contentView->setMouseableArea(size);
    frame->addView(contentView);
    productEditor->open();
    for (int32_t id = 0; pushValues && id < kParameterTableSize; ++id)
        productEditor->parameterChanged(id, values[static_cast<size_t>(id)]);
}

void HeadlessEditorWindow::close()
{
    if (frame == nullptr)
        return;
    productEditor->close();
    frame->close();
    frame = nullptr;
    headless = nullptr;
    contentView = nullptr;
}

bool HeadlessEditorWindow::writePng(const std::string& path)
{
    if (frame == nullptr)
        return false;
    frame->invalidateAll();
    frame->idle();
    return headless->writePng(path);
}

void HeadlessEditorWindow::setBackgroundBitmap(QelBitmap* bitmap)
{
    if (contentView != nullptr)
        contentView->setBackground(CQelBitmapWrapper::kitBitmapOf(bitmap));
}

void HeadlessEditorWindow::setBackgroundBitmapId(int32_t resourceId)
{
    if (contentView == nullptr)
        return;
    auto* bitmap = new CQelBitmap(resourceId);
    contentView->setBackground(bitmap);
    bitmap->forget();
}

void HeadlessEditorWindow::addViewContainer(QelViewContainer* container)
{
    if (guikit::View* view = kitViewOf(container); view != nullptr && contentView != nullptr)
        contentView->addView(view);
}

void HeadlessEditorWindow::removeViewContainer(QelViewContainer* container)
{
    if (guikit::View* view = kitViewOf(container); view != nullptr && contentView != nullptr)
        contentView->removeView(view, false);
}

QelViewContainer* HeadlessEditorWindow::createViewContainer(const QelRect& rect)
{
    if (frame == nullptr)
        return nullptr;
    auto* view = new CQelViewContainer(toKitRect(rect));
    view->setMouseableArea(toKitRect(rect));
    return new CQelViewContainerWrapper(this, view, this);
}

bool HeadlessEditorWindow::containsViewContainer(QelViewContainer* container)
{
    guikit::View* view = kitViewOf(container);
    return view != nullptr && contentView != nullptr && contentView->isChild(view, false);
}

QelBitmap* HeadlessEditorWindow::createBitmap(int32_t resourceId, int32_t source)
{
    return source == 0 ? new CQelBitmapWrapper(resourceId) : nullptr;
}

QelPoint* HeadlessEditorWindow::getMousePosition(QelPoint* where)
{
    if (where != nullptr)
        *where = mousePosition;
    return where;
}

int32_t* HeadlessEditorWindow::getMouseButtons(int32_t* buttons)
{
    if (buttons != nullptr)
        *buttons = mouseButtons;
    return buttons;
}

void HeadlessEditorWindow::performParameterEdit(int32_t id, double value)
{
    edits.push_back({id, value});
    if (id >= 0 && id < static_cast<int32_t>(values.size()))
        values[static_cast<size_t>(id)] = value;
    // The controller echoes every edit to every open editor before the call returns.
    productEditor->parameterChanged(id, value);
}

void HeadlessEditorWindow::setEditorSize(int32_t width, int32_t height)
{
    editorWidth = width;
    editorHeight = height;
}

void HeadlessEditorWindow::invalidateFrame()
{
    if (frame != nullptr)
        frame->invalidateAll();
}

void HeadlessEditorWindow::valueChanged(guikit::Control* control)
{
    productEditor->valueChanged(control->getTag(), control->getValue());
}

void HeadlessEditorWindow::controlBeginEdit(guikit::Control* control)
{
    editGestures.push_back("begin " + std::to_string(control->getTag()));
}

void HeadlessEditorWindow::controlEndEdit(guikit::Control* control)
{
    editGestures.push_back("end " + std::to_string(control->getTag()));
}

} // namespace vt_test
