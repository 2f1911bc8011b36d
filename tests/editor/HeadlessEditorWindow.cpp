// The headless editor window: the window's first layer with the product editor on the test's clock, edits
// recorded and echoed.
#include "tests/editor/HeadlessEditorWindow.h"

#include "parameters/ParameterId.h"
#include "parameters/ParameterTable.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "presets/FactoryBank.h"
#include "window/QelFrame.h"

#include <cstdint>

using namespace Kelvorn;

namespace vt_test {

HeadlessEditorWindow::HeadlessEditorWindow(const QelTickClock* clock)
    : QelVSTGUIEditorWrapperV1(nullptr, Backend::Headless)
{
    // The window made the product editor on the system's clock; the scenarios drive their own.
    delete productEditor;
    productEditor = new QelVantorTavine_v2Editorr(this, clock);
    mousePosition = QelPoint(0, 0);
    for (int32_t id = 0; id < kParameterTableSize; ++id)
        values[static_cast<size_t>(id)] = getParameterDefault(id);
}

HeadlessEditorWindow::~HeadlessEditorWindow()
{
    close();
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

void HeadlessEditorWindow::open(double zoom, bool pushValues)
{
    close();
    // Any non-null parent will do for the headless backend.
    if (!QelVSTGUIEditorWrapperV1::open(reinterpret_cast<void*>(uintptr_t{1}), nullptr))
        return;
    getQelFrame()->setZoom(zoom);
    for (int32_t id = 0; pushValues && id < kParameterTableSize; ++id)
        productEditor->parameterChanged(id, values[static_cast<size_t>(id)]);
}

bool HeadlessEditorWindow::writePng(const std::string& path)
{
    if (getFrame() == nullptr)
        return false;
    getFrame()->invalidateAll();
    getFrame()->idle();
    return getHeadlessPlatform()->writePng(path);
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

void HeadlessEditorWindow::controlBeginEdit(guikit::Control* control)
{
    editGestures.push_back("begin " + std::to_string(control->getTag()));
}

void HeadlessEditorWindow::controlEndEdit(guikit::Control* control)
{
    editGestures.push_back("end " + std::to_string(control->getTag()));
}

} // namespace vt_test
