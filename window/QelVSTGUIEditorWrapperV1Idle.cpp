// First editor-window layer: the idle tick: mouse poll, product idle, hints broadcast, tooltips, full redraw.
#include "gui/engine/QelBaseEditor.h"
#include "parameters/ParameterId.h"
#include "platform/guikit/PlatformFrame.h"
#include "presets/GlobalSettings.h"
#include "window/QelFrame.h"
#include "window/QelVSTGUIEditorWrapperV1.h"

#include <cmath>
#include <string>

namespace Kelvorn {

namespace {

// Button bits that count only while the platform and the frame's last event agree (left, middle, right,
// and the kit's two extra buttons); modifiers always come from the platform.
constexpr int32_t kAgreedButtons = 0x30E;
constexpr int32_t kPlatformModifiers = 0xF0;
// The hints setting's global index, broadcast like a parameter.
constexpr int32_t kHintsSettingId = 143;
// Tooltip rectangle at the pointer, window pixels: the tooltip shows below its bottom edge.
constexpr double kTooltipWidth = 25.0;
constexpr double kTooltipHeight = 15.0;

} // namespace

void QelVSTGUIEditorWrapperV1::idle()
{
    if (frame == nullptr)
        return;
    pollMouse();
    if (productEditor != nullptr)
        productEditor->onIdle();
    // Repeats each tick until the preset bar has taken the new value (another instance changed it).
    if (hintsState != gHintsEnabled)
        parameterChanged(kHintsSettingId, static_cast<double>(gHintsEnabled));
    updateTooltip();
    lastMousePosition = mousePosition;
    if (redrawCountdown == 0) {
        invalidateFrame();
        redrawCountdown = kRedrawTicks;
    } else {
        --redrawCountdown;
    }
}

void QelVSTGUIEditorWrapperV1::pollMouse()
{
    const QelFrame* qelFrame = getQelFrame();
    mouseInFrame = qelFrame->isMouseInside() && !popupOpen;
    if (guikit::PlatformFrame* platform = frame->getPlatformFrame()) {
        guikit::Point where;
        if (platform->getMousePosition(where))
            mousePosition = QelPoint(where.x, where.y);
        const int32_t live = platform->getMouseButtons();
        buttonState = (live & kPlatformModifiers) | (qelFrame->getRecordedButtons() & live & kAgreedButtons);
    }
}

void QelVSTGUIEditorWrapperV1::updateTooltip()
{
    if (hintsState == 0 || !mouseInFrame) {
        frame->hideTooltip();
        tooltipShown = false;
        stillTicks = 0;
        hoverView = nullptr;
        return;
    }
    const double zoom = frame->getZoom();
    const guikit::Point framePoint{mousePosition.x / zoom, mousePosition.y / zoom};
    guikit::View* view = frame->getViewAt(framePoint, true);
    const int32_t pressed = buttonState & kAgreedButtons;
    const bool moved = std::fabs(mousePosition.x - lastMousePosition.x) > 1.0 ||
                       std::fabs(mousePosition.y - lastMousePosition.y) > 1.0;
    if (pressed == 2 || pressed == 8 || moved || view != hoverView) {
        frame->hideTooltip();
        tooltipShown = false;
        stillTicks = 0;
    } else if (!tooltipShown && ++stillTicks >= tooltipDelay) {
        std::string text;
        if (view != nullptr && view->getAttribute(guikit::kTooltipAttribute, text) && !text.empty() &&
            text.front() != '\0') {
            const guikit::Rect at{framePoint.x, framePoint.y, framePoint.x + kTooltipWidth / zoom,
                                  framePoint.y + kTooltipHeight / zoom};
            frame->showTooltip(at, text.c_str());
        }
        // Tried once for this hover, shown or not, until the mouse moves or reaches another view.
        tooltipShown = true;
    }
    hoverView = view;
}

} // namespace Kelvorn
