// X11 frame backend: the pop-up list and the tooltip in override-redirect windows.
#include "platform/guikit/X11PlatformFrame.h"

#include "platform/guikit/DrawContext.h"
#include "platform/guikit/FontDesc.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/PopupList.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cairo/cairo-xlib.h>
#include <cairo/cairo.h>
#include <cmath>
#include <string>
#include <vector>

namespace Kelvorn::guikit {

namespace {

// Reads the window's visual so that the cairo surface matches the window's pixel format; returns
// null when the attributes query fails, and both draw methods then return without drawing.
cairo_surface_t* surfaceFor(Display* display, Window window, int width, int height)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return nullptr;
    return cairo_xlib_surface_create(display, window, attributes.visual, width, height);
}

// Horizontal margin on each side of the text: the width adds it twice, and drawing starts each
// line this far from the left edge.
constexpr double kTooltipPadding = 4.0;
// Height of one text row; the window height is rows times this plus 4, and drawing starts 2 pixels
// below the top, so 3 lines give a 49-pixel window.
constexpr int kTooltipLineHeight = 15;

// The tooltip's lines: texts break at line feeds (a carriage return before one is dropped).
std::vector<std::string> tooltipLines(const std::string& text)
{
    // Traced example: "a\r\nb\n" first gives "a", "b" and "", and the trailing empty entry is then
    // dropped to leave {"a","b"}. The text "\n" gives {""}, because one line is always kept.
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) {
            while (lines.size() > 1 && lines.back().empty())
                lines.pop_back(); // a final line feed adds no line
            return lines;
        }
        start = end + 1;
    }
}

} // namespace

// The list is kept by address and dereferenced on every redraw and event, so it must stay alive
// until hidePopup. An open popup and tooltip are removed first, so only one popup window and one
// pointer grab exist at a time.
void X11PlatformFrame::showPopup(const PopupList& list, const Point& windowPoint, double zoom)
{
    hidePopup();
    hideTooltip();
    popupList = &list;
    popupZoom = zoom;
    // -1 means no entry is under the pointer yet.
    popupHover = -1;
    const Point origin = rootOrigin();
    // The size in pixels is the list's size times zoom, rounded up: a width of 100.2 at zoom 1.5
    // gives 150.3, so 151 pixels.
    const int w = static_cast<int>(std::ceil(list.getSize().width() * zoom));
    const int h = static_cast<int>(std::ceil(list.getSize().height() * zoom));
    popupWindow =
        makeOverlayWindow(static_cast<int>(origin.x + windowPoint.x), static_cast<int>(origin.y + windowPoint.y), w, h);
    popupSurface = surfaceFor(display, popupWindow, w, h);
    // Every pointer event goes to the list while it shows, so a click elsewhere dismisses it.
    XGrabPointer(display, popupWindow, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, None, None, CurrentTime);
    // Flushes so that the new window and the grab reach the server now rather than with the next
    // request.
    XFlush(display);
}

// Does nothing when no popup is shown. The surface is destroyed before the window it draws into.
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
    // The current hover index is handed to the list so that its drawing follows the pointer.
    popupList->draw(*context, popupHover);
    context->endDraw();
    context->forget();
    XFlush(display);
}

void X11PlatformFrame::handlePopupEvent(XEvent& event)
{
    // Converts window pixels back to unzoomed list coordinates: pixel (30,45) at zoom 1.5 becomes
    // (20,30).
    const auto indexAt = [&](int x, int y) { return popupList->indexAt({x / popupZoom, y / popupZoom}); };
    switch (event.type) {
    case Expose:
        // Only the last Expose of a series redraws, so one exposure of several rectangles costs a
        // single repaint.
        if (event.xexpose.count == 0)
            drawPopup();
        break;
    case MotionNotify:
        // Redraws only when the pointer moves onto another entry, not on every motion event.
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
    // Escape reports -1, the same result as a press outside the list.
    case KeyPress:
        if (XLookupKeysym(&event.xkey, 0) == XK_Escape && frame != nullptr)
            frame->popupResult(-1);
        break;
    default: break;
    }
}

// Empty text only removes the current tooltip. The window size depends on the text, so the lines
// are measured on a 1×1 scratch image before any window exists. The font is made once and kept for
// every later tooltip.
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
    double textWidth = 0.0;
    const std::vector<std::string> lines = tooltipLines(text);
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, measure->getStringWidth(line.c_str()));
    measure->forget();
    cairo_surface_destroy(scratch);
    // The width is the widest line plus both margins, rounded up: 87.3 gives 95.3, so 96 pixels.
    const int w = static_cast<int>(std::ceil(textWidth + 2 * kTooltipPadding));
    const int h = static_cast<int>(lines.size()) * kTooltipLineHeight + 4;
    Point origin = rootOrigin();
    // Kept on the screen: a tooltip at the right edge moves left.
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    // Worked case: a screen 1920 wide, origin 1800, left 50 and width 100 give 1950, so origin
    // becomes 1770 and the window spans 1820 to 1920.
    if (origin.x + windowRect.left + w > screenWidth)
        origin.x = screenWidth - w - windowRect.left;
    // Below the given rectangle (the pointer's), and transparent to input: a tooltip window under the pointer
    // would take its events, the frame would see the mouse leave, hide it, and it would flicker.
    tooltipWindow = makeOverlayWindow(static_cast<int>(origin.x + windowRect.left),
                                      static_cast<int>(origin.y + windowRect.bottom), w, h, ExposureMask);
    // Zero rectangles combined with ShapeSet leave an empty input region.
    XShapeCombineRectangles(display, tooltipWindow, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    tooltipSurface = surfaceFor(display, tooltipWindow, w, h);
    XFlush(display);
}

// Like hidePopup but with no grab to release; the text and font are kept.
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

// Fills the whole surface pale yellow, strokes a grey border over it, then draws line i in the
// band starting at top+2+15·i.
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
    double top = r.top + 2.0;
    for (const std::string& line : tooltipLines(tooltipText)) {
        context->drawString(line.c_str(), Rect{r.left + kTooltipPadding, top, r.right, top + kTooltipLineHeight},
                            kLeftText);
        top += kTooltipLineHeight;
    }
    context->endDraw();
    context->forget();
    XFlush(display);
}

} // namespace Kelvorn::guikit
