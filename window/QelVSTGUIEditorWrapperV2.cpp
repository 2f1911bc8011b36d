// Second editor-window layer: timers, the strip above the product GUI, size limits, edit brackets.
#include "window/QelVSTGUIEditorWrapperV2.h"

#include "gui/engine/QelBaseEditor.h"
#include "platform/guikit/Frame.h"
#include "window/IdleUpdate_Qel_Handler.h"
#include "window/QelEditGestureTags.h"
#include "window/QelFrame.h"

#include <algorithm>

namespace Kelvorn {

using namespace Steinberg;

// Sizes the view to the product editor's rectangle plus the strip above it and sets the minimum
// and maximum to that same size, so the window starts fixed. For example, an 800×600 product gives
// an 800×652 view with min = max = (800, 652). With no product editor, the view is 0×52.
QelVSTGUIEditorWrapperV2::QelVSTGUIEditorWrapperV2(Vst::EditController* controller, Backend backend)
    : QelVSTGUIEditorWrapperV1(controller, backend)
{
    setIdleRate(kEditorTimerMs);
    IdleUpdate_Qel_Handler::instance();
    const double w = productEditor != nullptr ? static_cast<int32_t>(productEditor->editorRect.right) : 0;
    const double h = productEditor != nullptr ? static_cast<int32_t>(productEditor->editorRect.bottom) : 0;
    ViewRect r(0, 0, static_cast<int32>(w), static_cast<int32>(h) + kStripHeight);
    setRect(r);
    minSize = QelPoint(r.getWidth(), r.getHeight());
    maxSize = minSize;
    editorRect = QelRect(0.0, 0.0, r.getWidth(), r.getHeight());
}

// Withdraws the loop this view still has offered, so the shared handler keeps no loop from a
// destroyed view.
QelVSTGUIEditorWrapperV2::~QelVSTGUIEditorWrapperV2()
{
    if (offeredRunLoop != nullptr)
        IdleUpdate_Qel_Handler::instance()->withdrawRunLoop(offeredRunLoop);
    offeredRunLoop = nullptr;
}

// Only one loop is offered at a time. An earlier one is withdrawn before the new loop is offered.
void QelVSTGUIEditorWrapperV2::runLoopStarted(Linux::IRunLoop* loop)
{
    if (offeredRunLoop != nullptr)
        IdleUpdate_Qel_Handler::instance()->withdrawRunLoop(offeredRunLoop);
    offeredRunLoop = loop;
    IdleUpdate_Qel_Handler::instance()->offerRunLoop(loop);
}

void QelVSTGUIEditorWrapperV2::runLoopStopping(Linux::IRunLoop* loop)
{
    // A stopping loop other than the one offered is ignored, so a stale notice cannot withdraw the
    // current loop.
    if (loop == nullptr || loop != offeredRunLoop)
        return;
    IdleUpdate_Qel_Handler::instance()->withdrawRunLoop(loop);
    offeredRunLoop = nullptr;
}

bool QelVSTGUIEditorWrapperV2::open(void* parent, const char*)
{
    if (productEditor == nullptr)
        return false;
    const QelRect& r = productEditor->editorRect;
    // The product GUI starts below the preset bar's strip.
    const QelRect frameRect(r.left, r.top, r.right, r.bottom + kStripHeight);
    // The frame is a strip taller than the product, and the content begins a strip lower. For r =
    // (0, 0, 800, 600), frame = (0, 0, 800, 652) and content = (0, 52, 800, 652).
    const QelRect contentRect(r.left, r.top + kStripHeight, r.right, r.bottom + kStripHeight);
    return openFrame(parent, frameRect, contentRect);
}

void QelVSTGUIEditorWrapperV2::close()
{
    // The host hears the end of every edit a gesture opened, even when the window closes under it.
    endOpenGestures();
    QelVSTGUIEditorWrapperV1::close();
}

// Runs every kEditorTimerMs. The editor idles first, then the frame, if one is open.
void QelVSTGUIEditorWrapperV2::onEditorTimer()
{
    idle();
    if (frame != nullptr)
        frame->idle();
}

// Limits are stored even without a frame, and checkSizeConstraint uses them. An open window is
// clamped into them. For example, 700×500 with min (800, 652) and max (1600, 1304) requests
// 800×652.
bool QelVSTGUIEditorWrapperV2::setSizeLimits(const QelPoint& min, const QelPoint& max)
{
    if (max.x < min.x || max.y < min.y)
        return false;
    minSize = min;
    maxSize = max;
    if (frame != nullptr) {
        const int32_t width = frame->getWindowWidth();
        const int32_t height = frame->getWindowHeight();
        const auto limited = [](int32_t v, double lo, double hi) {
            return static_cast<int32_t>(std::clamp(static_cast<double>(v), lo, hi));
        };
        const int32_t newWidth = limited(width, min.x, max.x);
        const int32_t newHeight = limited(height, min.y, max.y);
        // The window takes the new size when the host grants it (sizeGranted).
        if (newWidth != width || newHeight != height)
            requestResize(newWidth, newHeight);
    }
    return true;
}

// Adopts a host-granted size as it stands, with no check against minSize or maxSize.
void QelVSTGUIEditorWrapperV2::sizeGranted(const ViewRect& size)
{
    if (frame != nullptr)
        frame->setWindowSize(size.getWidth(), size.getHeight());
    editorRect = QelRect::fromCorners(size.left, size.top, size.right, size.bottom);
}

// Clamps the host's proposal into the limits and keeps its top-left corner. With min = max =
// 800×652, a proposed 1000×700 at left 10 becomes right = 810 and bottom = top + 652.
tresult PLUGIN_API QelVSTGUIEditorWrapperV2::checkSizeConstraint(ViewRect* rect)
{
    if (rect == nullptr)
        return kInvalidArgument;
    const auto limited = [](int32 v, double lo, double hi) {
        return static_cast<int32>(std::clamp(static_cast<double>(v), lo, hi));
    };
    const int32 width = limited(rect->getWidth(), minSize.x, maxSize.x);
    const int32 height = limited(rect->getHeight(), minSize.y, maxSize.y);
    if (width != rect->getWidth() || height != rect->getHeight()) {
        rect->right = rect->left + width;
        rect->bottom = rect->top + height;
    }
    return kResultOk;
}

// A tag maps to an id through editGestureParameter. The id counts only if the controller holds a
// parameter object for it.
int32_t QelVSTGUIEditorWrapperV2::gestureParameter(guikit::Control* control) const
{
    if (control == nullptr || controller == nullptr)
        return -1;
    const int32_t id = editGestureParameter(control->getTag());
    if (id < 0 || controller->getParameterObject(static_cast<Vst::ParamID>(id)) == nullptr)
        return -1;
    return id;
}

void QelVSTGUIEditorWrapperV2::hostBeginEdit(int32_t id)
{
    if (controller != nullptr)
        controller->beginEdit(static_cast<Vst::ParamID>(id));
}

void QelVSTGUIEditorWrapperV2::hostEndEdit(int32_t id)
{
    if (controller != nullptr)
        controller->endEdit(static_cast<Vst::ParamID>(id));
}

// The pair is recorded before the host hears the begin, so endOpenGestures can close it if the
// window goes mid-drag.
void QelVSTGUIEditorWrapperV2::controlBeginEdit(guikit::Control* control)
{
    const int32_t id = gestureParameter(control);
    if (id < 0)
        return;
    openGestures.emplace_back(control, id);
    hostBeginEdit(id);
}

void QelVSTGUIEditorWrapperV2::controlEndEdit(guikit::Control* control)
{
    // The id the gesture began on, even if the control's tag changed meanwhile.
    const auto found = std::find_if(openGestures.begin(), openGestures.end(),
                                    [control](const auto& open) { return open.first == control; });
    if (found == openGestures.end())
        return;
    const int32_t id = found->second;
    // Only the first matching entry is erased. A control that began twice needs two ends.
    openGestures.erase(found);
    hostEndEdit(id);
}

// True when any open gesture, from any control, is on this id.
bool QelVSTGUIEditorWrapperV2::hasOpenGesture(int32_t id) const
{
    return std::any_of(openGestures.begin(), openGestures.end(), [id](const auto& open) { return open.second == id; });
}

// Ends gestures newest first. Each entry is popped before hostEndEdit runs, so the list no longer
// holds it during the call.
void QelVSTGUIEditorWrapperV2::endOpenGestures()
{
    while (!openGestures.empty()) {
        const int32_t id = openGestures.back().second;
        openGestures.pop_back();
        hostEndEdit(id);
    }
}

// Always answers kResultFalse and leaves resultTag untouched.
tresult PLUGIN_API QelVSTGUIEditorWrapperV2::findParameter(int32, int32, Vst::ParamID&)
{
    return kResultFalse;
}

// Adds IParameterFinder to what the host can query. Every other iid goes to VSTGUIEditor.
tresult PLUGIN_API QelVSTGUIEditorWrapperV2::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, Vst::IParameterFinder::iid, Vst::IParameterFinder)
    return VSTGUIEditor::queryInterface(iid, obj);
}

} // namespace Kelvorn
