// Third editor-window layer: zoom and window resizing (the frame, the size limits and the host's view).
#include "gui/engine/QelBaseEditor.h"
#include "presets/GlobalSettings.h"
#include "window/QelFrame.h"
#include "window/QelVSTGUIEditorWrapperV4_PresetBar.h"

namespace Kelvorn {

void QelVSTGUIEditorWrapperV4_PresetBar::setEditorSize(int32_t width, int32_t height)
{
    if (zoomResizing) {
        // From setZoom, with the final window size in pixels.
        if (frame == nullptr)
            return;
        WindowTarget target = zoomRequest;
        target.width = width;
        target.height = height;
        resizeWindow(target);
        return;
    }
    if (popupOpen) {
        QelVSTGUIEditorWrapperV2::setEditorSize(width, height); // held back until the pop-up closes
        return;
    }
    // The product editor asks for a new product size; the window keeps the current scale.
    if (frame == nullptr)
        return;
    WindowTarget target;
    target.productWidth = width;
    target.productHeight = height;
    target.width = static_cast<int32_t>(scale * width);
    target.height = static_cast<int32_t>(scale * (height + kStripHeight));
    resizeWindow(target);
}

QelVSTGUIEditorWrapperV4_PresetBar::WindowTarget QelVSTGUIEditorWrapperV4_PresetBar::zoomTarget(double factor) const
{
    WindowTarget target;
    target.zoomed = true;
    double z = factor;
    clampZoom(&z);
    const int32_t w = productWidth();
    const int32_t t = productHeight() + kStripHeight; // the unscaled window height
    target.width = static_cast<int32_t>(w * z);
    target.height = static_cast<int32_t>(t * z);
    target.zoom = z;
    // The scale follows the truncated height, so that the picture fills the window exactly.
    double s = t > 0 ? static_cast<double>(target.height) / t : z;
    clampZoom(&s);
    target.scale = s;
    return target;
}

bool QelVSTGUIEditorWrapperV4_PresetBar::resizeWindow(const WindowTarget& target)
{
    const Steinberg::ViewRect& now = getRect();
    if (now.getWidth() == target.width && now.getHeight() == target.height) {
        takeTarget(target);
        return true;
    }
    // While the host decides, checkSizeConstraint answers with the size asked for.
    const QelPoint oldMin = minSize;
    const QelPoint oldMax = maxSize;
    minSize = maxSize = QelPoint(target.width, target.height);
    asked = target;
    awaitingGrant = true;
    const bool granted = requestResize(target.width, target.height);
    awaitingGrant = false;
    if (!granted) {
        minSize = oldMin;
        maxSize = oldMax;
    }
    return granted;
}

void QelVSTGUIEditorWrapperV4_PresetBar::sizeGranted(const Steinberg::ViewRect& size)
{
    if (awaitingGrant && size.getWidth() == asked.width && size.getHeight() == asked.height) {
        awaitingGrant = false;
        takeTarget(asked);
        return;
    }
    QelVSTGUIEditorWrapperV2::sizeGranted(size);
}

void QelVSTGUIEditorWrapperV4_PresetBar::takeTarget(const WindowTarget& target)
{
    if (frame == nullptr)
        return;
    if (target.zoomed) {
        zoom = target.zoom;
        scale = target.scale;
        frame->setZoom(scale);
        mouseScale = 1.0 / scale;
    } else {
        frame->setSize(target.productWidth, target.productHeight + kStripHeight);
    }
    frame->setWindowSize(target.width, target.height);
    setSizeLimits(QelPoint(target.width, target.height), QelPoint(target.width, target.height));
    const Steinberg::ViewRect& r = getRect();
    editorRect = QelRect::fromCorners(r.left, r.top, r.right, r.bottom);
    if (target.zoomed) {
        frame->setDirty(true);
        frame->invalidateAll();
        return;
    }
    if (content != nullptr) {
        const guikit::Rect area{0.0, static_cast<double>(kStripHeight), static_cast<double>(target.productWidth),
                                static_cast<double>(target.productHeight + kStripHeight)};
        content->setViewSize(area, true);
        content->setMouseableArea(area);
        content->setDirty(true);
    }
    resize(target.productWidth, target.productHeight);
}

void QelVSTGUIEditorWrapperV4_PresetBar::setZoom(double factor)
{
    if (frame == nullptr)
        return;
    // The window takes the zoom, and writes it back into the bar, only when the host grants the size; a
    // refusal leaves the window, its picture and the bar's zoom as they were.
    zoomRequest = zoomTarget(factor);
    zoomResizing = true;
    setEditorSize(zoomRequest.width, zoomRequest.height);
    zoomResizing = false;
}

} // namespace Kelvorn
