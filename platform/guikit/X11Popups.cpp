// X11 frame backend: the pop-up list and the tooltip in override-redirect windows.
#include "platform/guikit/X11PlatformFrame.h"

#include "platform/guikit/DrawContext.h"
#include "platform/guikit/FontDesc.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/PopupList.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>
#include <cairo/cairo-xlib.h>
#include <cairo/cairo.h>
#include <cmath>

namespace Kelvorn::guikit {

namespace {

cairo_surface_t* surfaceFor(Display* display, Window window, int width, int height)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return nullptr;
    return cairo_xlib_surface_create(display, window, attributes.visual, width, height);
}

constexpr double kTooltipPadding = 4.0;

} // namespace

void X11PlatformFrame::showPopup(const PopupList& list, const Point& windowPoint, double zoom)
{
    hidePopup();
    hideTooltip();
    popupList = &list;
    popupZoom = zoom;
    popupHover = -1;
    const Point origin = rootOrigin();
    const int w = static_cast<int>(std::ceil(list.getSize().width() * zoom));
    const int h = static_cast<int>(std::ceil(list.getSize().height() * zoom));
    popupWindow = makeOverlayWindow(static_cast<int>(origin.x + windowPoint.x), static_cast<int>(origin.y + windowPoint.y), w, h);
    popupSurface = surfaceFor(display, popupWindow, w, h);
    // Every pointer event goes to the list while it shows, so a click elsewhere dismisses it.
    XGrabPointer(display, popupWindow, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, None, None, CurrentTime);
    XFlush(display);
}

void X11PlatformFrame::hidePopup()
{
    if (popupWindow == 0)
        return;
    XUngrabPointer(display, CurrentTime);
    if (popupSurface != nullptr)
        cairo_surface_destroy(popupSurface);
    popupSurface = nullptr;
    XDestroyWindow(display, popupWindow);
    popupWindow = 0;
    popupList = nullptr;
    XFlush(display);
}

void X11PlatformFrame::drawPopup()
{
    if (popupSurface == nullptr || popupList == nullptr)
        return;
    auto* context = new DrawContext(popupSurface, popupZoom);
    context->beginDraw();
    context->setDrawMode(kAntiAliasing);
    popupList->draw(*context, popupHover);
    context->endDraw();
    context->forget();
    XFlush(display);
}

void X11PlatformFrame::handlePopupEvent(XEvent& event)
{
    const auto indexAt = [&](int x, int y) { return popupList->indexAt({x / popupZoom, y / popupZoom}); };
    switch (event.type) {
    case Expose:
        if (event.xexpose.count == 0)
            drawPopup();
        break;
    case MotionNotify:
        if (const int32_t hover = indexAt(event.xmotion.x, event.xmotion.y); hover != popupHover) {
            popupHover = hover;
            drawPopup();
        }
        break;
    case ButtonPress:
        // A press chooses (releases never do: the press that opened the list ends over it).
        if (frame != nullptr)
            frame->popupResult(indexAt(event.xbutton.x, event.xbutton.y)); // -1 outside: dismissed
        break;
    case KeyPress:
        if (XLookupKeysym(&event.xkey, 0) == XK_Escape && frame != nullptr)
            frame->popupResult(-1);
        break;
    default:
        break;
    }
}

void X11PlatformFrame::showTooltip(const Rect& windowRect, const std::string& text)
{
    hideTooltip();
    if (text.empty())
        return;
    tooltipText = text;
    if (tooltipFont == nullptr)
        tooltipFont = new FontDesc("Arial", 11);
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    auto* measure = new DrawContext(scratch, 1.0);
    measure->setFont(tooltipFont);
    const double textWidth = measure->getStringWidth(text.c_str());
    measure->forget();
    cairo_surface_destroy(scratch);
    const int w = static_cast<int>(std::ceil(textWidth + 2 * kTooltipPadding));
    const int h = 18;
    const Point origin = rootOrigin();
    // Below the given rectangle (the pointer's), and transparent to input: a tooltip window under the pointer
    // would take its events, the frame would see the mouse leave, hide it, and it would flicker.
    tooltipWindow = makeOverlayWindow(static_cast<int>(origin.x + windowRect.left),
                                      static_cast<int>(origin.y + windowRect.bottom), w, h, ExposureMask);
    XShapeCombineRectangles(display, tooltipWindow, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    tooltipSurface = surfaceFor(display, tooltipWindow, w, h);
    XFlush(display);
}

void X11PlatformFrame::hideTooltip()
{
    if (tooltipWindow == 0)
        return;
    if (tooltipSurface != nullptr)
        cairo_surface_destroy(tooltipSurface);
    tooltipSurface = nullptr;
    XDestroyWindow(display, tooltipWindow);
    tooltipWindow = 0;
    XFlush(display);
}

void X11PlatformFrame::drawTooltip()
{
    if (tooltipSurface == nullptr)
        return;
    auto* context = new DrawContext(tooltipSurface, 1.0);
    context->beginDraw();
    const Rect r = context->getSurfaceRect();
    context->setFillColor({255, 255, 225, 255});
    context->drawRect(r, kDrawFilled);
    context->setFrameColor({90, 90, 90, 255});
    context->drawRect(r, kDrawStroked);
    context->setFont(tooltipFont);
    context->setFontColor({0, 0, 0, 255});
    context->drawString(tooltipText.c_str(), Rect{r.left + kTooltipPadding, r.top, r.right, r.bottom}, kLeftText);
    context->endDraw();
    context->forget();
    XFlush(display);
}

} // namespace Kelvorn::guikit
