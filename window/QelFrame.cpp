// The editor window's kit frame: mouse state for the idle poll, zoom clamping.
#include "window/QelFrame.h"

#include "presets/GlobalSettings.h"

namespace Kelvorn {

guikit::MouseResult QelFrame::onMouseDown(guikit::Point& where, const int32_t& pressed)
{
    buttons = pressed;
    mouseInside = true;
    return guikit::Frame::onMouseDown(where, pressed);
}

guikit::MouseResult QelFrame::onMouseMoved(guikit::Point& where, const int32_t& held)
{
    buttons = held;
    mouseInside = true;
    return guikit::Frame::onMouseMoved(where, held);
}

guikit::MouseResult QelFrame::onMouseUp(guikit::Point& where, const int32_t& released)
{
    buttons = 0;
    mouseInside = true;
    return guikit::Frame::onMouseUp(where, released);
}

guikit::MouseResult QelFrame::onMouseExited(guikit::Point& where, const int32_t& held)
{
    mouseInside = false;
    if (getMouseDownView() != nullptr)
        return guikit::kMouseHandled; // the capture and the recorded buttons stay until the release
    buttons = 0;
    guikit::Frame::onMouseExited(where, held);
    return guikit::kMouseHandled;
}

bool QelFrame::setZoom(double zoom)
{
    if (zoom == 0.0)
        return false;
    clampZoom(&zoom);
    return guikit::Frame::setZoom(zoom);
}

} // namespace Kelvorn
