// What a frame asks of the window system it lives in: a window to show its back buffer, the pointer,
// tooltips and pop-up lists. The headless and the X11 backends implement it.
#pragma once

#include "platform/guikit/Geometry.h"

#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Kelvorn::guikit {

class Frame;
class PopupList;

class PlatformFrame {
public:
    virtual ~PlatformFrame() = default;

    // Called by Frame::open; the backend sends its events to the frame from then on.
    virtual void attach(Frame* frame) { this->frame = frame; }
    Frame* getFrame() const { return frame; }

    // The window's size in window pixels (the frame's size times its zoom).
    virtual void resize(int32_t width, int32_t height) = 0;
    // The back buffer changed inside `windowRect` (window pixels): show it.
    virtual void present(cairo_surface_t* backBuffer, const Rect& windowRect) = 0;

    // Live pointer position in window pixels, also without keyboard focus; false when unknown.
    virtual bool getMousePosition(Point& windowPoint) const = 0;
    // Live button and modifier bits.
    virtual int32_t getMouseButtons() const = 0;

    virtual void showTooltip(const Rect& windowRect, const std::string& text) = 0;
    virtual void hideTooltip() = 0;

    // Shows the list with its top-left corner at `windowPoint`, drawn at `zoom`; the backend reports the
    // outcome with Frame::popupResult.
    virtual void showPopup(const PopupList& list, const Point& windowPoint, double zoom) = 0;
    virtual void hidePopup() = 0;

    // A text field wants the keys.
    virtual void takeKeyboardFocus() {}

protected:
    Frame* frame = nullptr;
};

} // namespace Kelvorn::guikit
