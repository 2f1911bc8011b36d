// X11 frame backend: child window, back-buffer copies, pointer and keys, the host's event pump.
#include "platform/guikit/X11PlatformFrame.h"

#include "platform/guikit/FontDesc.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/X11Errors.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/render.h>
#include <cairo/cairo-xlib.h>
#include <cairo/cairo.h>

namespace Kelvorn::guikit {

namespace {

constexpr long kWindowEvents = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                               EnterWindowMask | LeaveWindowMask | KeyPressMask | FocusChangeMask | StructureNotifyMask;

} // namespace

std::unique_ptr<X11PlatformFrame> X11PlatformFrame::create(unsigned long parentWindow, const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (display == nullptr)
        return nullptr;
    // X errors (a window the host destroyed first, a focus request on an unmapped window) are survived:
    // Xlib's own handler would end the host's process.
    watchX11Errors(display);
    const int screen = DefaultScreen(display);
    const Window parent = parentWindow != 0 ? parentWindow : RootWindow(display, screen);
    const Window window =
        XCreateSimpleWindow(display, parent, 0, 0, 1, 1, 0, BlackPixel(display, screen), BlackPixel(display, screen));
    XSync(display, False); // a bad parent window reports its error now: the view refuses it, nothing to print
    bool parentMissing = false;
    for (const X11Error& error : takeX11Errors(display)) {
        if (error.code == BadWindow && error.resource == parent)
            parentMissing = true;
        else
            reportX11Error(display, error);
    }
    if (window == 0 || parentMissing) {
        XCloseDisplay(display);
        unwatchX11Errors(display);
        return nullptr;
    }
    XSelectInput(display, window, kWindowEvents);
    XSetWindowBackgroundPixmap(display, window, None); // the back buffer paints everything
    // Hosts that embed through XEmbed map the client themselves when it says so: version 0, mapped.
    const Atom xembedInfo = XInternAtom(display, "_XEMBED_INFO", False);
    const unsigned long info[2] = {0, 1};
    XChangeProperty(display, window, xembedInfo, xembedInfo, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(info), 2);
    // The parent's size changes reach us as its ConfigureNotify; the host's own window, never ours.
    unsigned long followed = 0;
    if (parentWindow != 0) {
        XSelectInput(display, parent, StructureNotifyMask);
        followed = parent;
    }
    XMapWindow(display, window);
    XFlush(display);
    int renderOpcode = 0, renderFirstEvent = 0, renderFirstError = -1;
    if (!XQueryExtension(display, "RENDER", &renderOpcode, &renderFirstEvent, &renderFirstError))
        renderFirstError = -1;
    return std::unique_ptr<X11PlatformFrame>(new X11PlatformFrame(display, window, followed, renderFirstError));
}

X11PlatformFrame::X11PlatformFrame(Display* display, unsigned long window, unsigned long parent, int renderFirstError)
    : display(display), window(window), parent(parent), renderFirstError(renderFirstError)
{}

X11PlatformFrame::~X11PlatformFrame()
{
    hidePopup();
    hideTooltip();
    if (tooltipFont != nullptr)
        tooltipFont->forget();
    // Whether the host has destroyed its window (and ours with it) before letting the view go: every event
    // and error so far.
    XSync(display, False);
    noteDestroyedWindows();
    judgeErrors();
    // cairo keeps per-display state; it must be finished before the connection closes.
    cairo_device_t* device = nullptr;
    if (windowSurface != nullptr) {
        device = cairo_device_reference(cairo_surface_get_device(windowSurface));
        cairo_surface_destroy(windowSurface);
    }
    if (!windowGone)
        XDestroyWindow(display, window);
    if (device != nullptr) {
        cairo_device_finish(device);
        cairo_device_destroy(device);
    }
    XSync(display, False);
    judgeErrors();
    // Watched until the connection is closed: an error there must never reach Xlib's own handler.
    XCloseDisplay(display);
    unwatchX11Errors(display);
}

void X11PlatformFrame::noteDestroyedWindows()
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == DestroyNotify)
            noteDestroyed(event.xdestroywindow.window);
    }
}

void X11PlatformFrame::noteDestroyed(unsigned long destroyed)
{
    // The parent takes our window with it.
    if (destroyed == window || (parent != 0 && destroyed == parent))
        windowGone = true;
}

bool X11PlatformFrame::namesOurWindow(const X11Error& error) const
{
    return (error.code == BadWindow || error.code == BadDrawable) &&
           (error.resource == window || (parent != 0 && error.resource == parent));
}

void X11PlatformFrame::judgeErrors()
{
    const std::vector<X11Error> errors = takeX11Errors(display);
    // We destroy our window only when we close, so a window of ours the server no longer knows has died with
    // the host's window: errors about it, and about the pictures cairo made on it, are expected from then on.
    for (const X11Error& error : errors)
        if (namesOurWindow(error))
            windowGone = true;
    for (const X11Error& error : errors) {
        const bool aboutGoneWindow =
            windowGone &&
            (namesOurWindow(error) || (renderFirstError >= 0 && error.code == renderFirstError + BadPicture));
        if (!aboutGoneWindow)
            reportX11Error(display, error);
    }
}

int X11PlatformFrame::getConnectionFd() const
{
    return ConnectionNumber(display);
}

void X11PlatformFrame::dispatchPendingEvents()
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        handleEvent(event);
    }
    // Every event read before an error has been handled now (a DestroyNotify comes before the errors it
    // causes), so each error can be told expected or not.
    judgeErrors();
}

void X11PlatformFrame::handleEvent(XEvent& event)
{
    const Window target = event.xany.window;
    if (popupWindow != 0 && target == popupWindow) {
        handlePopupEvent(event);
        return;
    }
    if (tooltipWindow != 0 && target == tooltipWindow) {
        if (event.type == Expose && event.xexpose.count == 0)
            drawTooltip();
        return;
    }
    if (event.type == DestroyNotify) {
        noteDestroyed(event.xdestroywindow.window);
        return;
    }
    if (parent != 0 && target == parent) {
        if (event.type == ConfigureNotify)
            followParent(event.xconfigure.width, event.xconfigure.height);
        return;
    }
    if (target != window || frame == nullptr || windowGone)
        return;
    switch (event.type) {
    case Expose:
        frame->exposed({static_cast<double>(event.xexpose.x), static_cast<double>(event.xexpose.y),
                        static_cast<double>(event.xexpose.x + event.xexpose.width),
                        static_cast<double>(event.xexpose.y + event.xexpose.height)});
        break;
    case ButtonPress: {
        const Point where{static_cast<double>(event.xbutton.x), static_cast<double>(event.xbutton.y)};
        const int32_t modifiers = x11Modifiers(event.xbutton.state);
        if (event.xbutton.button == 4 || event.xbutton.button == 5)
            frame->platformWheel(where, event.xbutton.button == 4 ? 1.0f : -1.0f, modifiers);
        else if (const int32_t bit = x11ButtonBit(event.xbutton.button))
            frame->platformMouseDown(where, bit | modifiers, static_cast<uint32_t>(event.xbutton.time));
        break;
    }
    case ButtonRelease:
        if (const int32_t bit = x11ButtonBit(event.xbutton.button))
            frame->platformMouseUp({static_cast<double>(event.xbutton.x), static_cast<double>(event.xbutton.y)},
                                   bit | x11Modifiers(event.xbutton.state));
        break;
    case MotionNotify:
        frame->platformMouseMoved({static_cast<double>(event.xmotion.x), static_cast<double>(event.xmotion.y)},
                                  x11ButtonsFromState(event.xmotion.state));
        break;
    case LeaveNotify:
        if (event.xcrossing.mode == NotifyNormal)
            frame->platformMouseExited();
        break;
    case KeyPress: frame->platformKeyDown(x11TranslateKey(event)); break;
    default: break;
    }
}

void X11PlatformFrame::followParent(int parentWidth, int parentHeight)
{
    // The window covers the parent; what lies beyond the frame's picture is painted black.
    if (parentWidth <= 0 || parentHeight <= 0 || (parentWidth == width && parentHeight == height))
        return;
    resize(parentWidth, parentHeight);
    if (frame != nullptr)
        frame->exposed({0.0, 0.0, static_cast<double>(width), static_cast<double>(height)});
}

void X11PlatformFrame::resize(int32_t newWidth, int32_t newHeight)
{
    width = newWidth > 0 ? newWidth : 1;
    height = newHeight > 0 ? newHeight : 1;
    if (windowGone)
        return;
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (windowSurface != nullptr)
        cairo_xlib_surface_set_size(windowSurface, width, height);
    XFlush(display);
}

void X11PlatformFrame::present(cairo_surface_t* backBuffer, const Rect& windowRect)
{
    if (windowGone)
        return;
    if (windowSurface == nullptr) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) == 0)
            return;
        windowSurface = cairo_xlib_surface_create(display, window, attributes.visual, width, height);
    }
    // Only the damaged rectangle crosses to the server.
    cairo_t* cr = cairo_create(windowSurface);
    cairo_rectangle(cr, windowRect.left, windowRect.top, windowRect.width(), windowRect.height());
    cairo_clip(cr);
    // Beyond the back buffer (a parent larger than the frame) the source is empty: black on the window.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, backBuffer, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(windowSurface);
    XFlush(display);
}

bool X11PlatformFrame::getMousePosition(Point& windowPoint) const
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // Asks the server directly, so it works while another window has the keyboard focus.
    if (windowGone || !XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask))
        return false;
    windowPoint = {static_cast<double>(x), static_cast<double>(y)};
    return true;
}

int32_t X11PlatformFrame::getMouseButtons() const
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (windowGone || !XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask))
        return 0;
    return x11ButtonsFromState(mask);
}

void X11PlatformFrame::takeKeyboardFocus()
{
    if (windowGone)
        return;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XFlush(display);
}

Point X11PlatformFrame::rootOrigin() const
{
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {static_cast<double>(x), static_cast<double>(y)};
}

unsigned long X11PlatformFrame::makeOverlayWindow(int x, int y, int overlayWidth, int overlayHeight, long eventMask)
{
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True; // no window manager decoration or placement
    attributes.background_pixel = WhitePixel(display, screen);
    attributes.event_mask = eventMask;
    const Window overlay = XCreateWindow(
        display, DefaultRootWindow(display), x, y, static_cast<unsigned>(overlayWidth > 0 ? overlayWidth : 1),
        static_cast<unsigned>(overlayHeight > 0 ? overlayHeight : 1), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, overlay);
    return overlay;
}

} // namespace Kelvorn::guikit
