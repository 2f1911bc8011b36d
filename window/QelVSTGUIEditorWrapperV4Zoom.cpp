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
        frame->setWindowSize(width, height);
        setSizeLimits(QelPoint(width, height), QelPoint(width, height));
        requestResize(width, height);
        const Steinberg::ViewRect& r = getRect();
        editorRect = QelRect::fromCorners(r.left, r.top, r.right, r.bottom);
        return;
    }
    if (popupOpen) {
        QelVSTGUIEditorWrapperV2::setEditorSize(width, height); // held back until the pop-up closes
        return;
    }
    // The product editor asks for a new product size; the window keeps the current scale.
    const int32_t fullHeight = height + kStripHeight;
    if (frame != nullptr) {
        const auto scaledWidth = static_cast<int32_t>(scale * width);
        const auto scaledHeight = static_cast<int32_t>(scale * fullHeight);
        frame->setSize(width, fullHeight);
        frame->setWindowSize(scaledWidth, scaledHeight);
        setSizeLimits(QelPoint(scaledWidth, scaledHeight), QelPoint(scaledWidth, scaledHeight));
        requestResize(scaledWidth, scaledHeight);
        const Steinberg::ViewRect& r = getRect();
        editorRect = QelRect::fromCorners(r.left, r.top, r.right, r.bottom);
    }
    if (content != nullptr) {
        const guikit::Rect area{0.0, static_cast<double>(kStripHeight), static_cast<double>(width),
                                static_cast<double>(fullHeight)};
        content->setViewSize(area, true);
        content->setMouseableArea(area);
        content->setDirty(true);
    }
    resize(width, height);
}

void QelVSTGUIEditorWrapperV4_PresetBar::setZoom(double factor)
{
    if (frame == nullptr)
        return;
    double z = factor;
    clampZoom(&z);
    const int32_t w = productWidth();
    const int32_t t = productHeight() + kStripHeight; // the unscaled window height
    const auto windowWidth = static_cast<int32_t>(w * z);
    const auto windowHeight = static_cast<int32_t>(t * z);
    zoom = z;
    // The scale follows the truncated height, so that the picture fills the window exactly.
    double s = t > 0 ? static_cast<double>(windowHeight) / t : z;
    clampZoom(&s);
    scale = s;
    frame->setZoom(s);
    mouseScale = 1.0 / s;
    zoomResizing = true;
    setEditorSize(windowWidth, windowHeight);
    zoomResizing = false;
    frame->setDirty(true);
    frame->invalidateAll();
}

} // namespace Kelvorn
