// Frame backend in an X11 child window of a parent window (what a Linux VST 3 host hands over): pointer,
// keys, expose, pop-up lists and tooltips in override-redirect windows, events pumped by the host's loop.
#pragma once

#include "platform/guikit/InputEvents.h"
#include "platform/guikit/PlatformFrame.h"
#include "platform/guikit/X11Errors.h"

#include <memory>
#include <string>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace Kelvorn::guikit {

class FontDesc;

class X11PlatformFrame : public PlatformFrame {
public:
    // Opens a connection of its own (null: $DISPLAY) and makes the child window (parent 0: the root window);
    // null when the display cannot be opened or the parent window does not exist.
    static std::unique_ptr<X11PlatformFrame> create(unsigned long parentWindow, const char* displayName = nullptr);
    ~X11PlatformFrame() override;
    X11PlatformFrame(const X11PlatformFrame&) = delete;
    X11PlatformFrame& operator=(const X11PlatformFrame&) = delete;

    // The host watches this descriptor and calls dispatchPendingEvents when it is readable.
    int getConnectionFd() const;
    // Handles every event that has arrived, without blocking.
    void dispatchPendingEvents();
    unsigned long getWindow() const { return window; }
    Display* getDisplay() const { return display; }

    void resize(int32_t width, int32_t height) override;
    void present(cairo_surface_t* backBuffer, const Rect& windowRect) override;
    bool getMousePosition(Point& windowPoint) const override;
    int32_t getMouseButtons() const override;
    void showTooltip(const Rect& windowRect, const std::string& text) override;
    void hideTooltip() override;
    void showPopup(const PopupList& list, const Point& windowPoint, double zoom) override;
    void hidePopup() override;
    void takeKeyboardFocus() override;

    bool isPopupShown() const { return popupWindow != 0; }
    bool isTooltipShown() const { return tooltipWindow != 0; }
    unsigned long getTooltipWindow() const { return tooltipWindow; }

private:
    X11PlatformFrame(Display* display, unsigned long window, unsigned long parent, int renderFirstError);
    // The window takes the parent's new size.
    void followParent(int parentWidth, int parentHeight);
    // A DestroyNotify: our window, or the parent that takes it along, is gone; nothing more is asked of it.
    void noteDestroyed(unsigned long destroyed);
    // At close: the queued events, for their DestroyNotify only.
    void noteDestroyedWindows();
    // This connection's errors since the last call: those about windows the host has destroyed under us are
    // expected and stay silent, the others are reported.
    void judgeErrors();
    bool namesOurWindow(const X11Error& error) const;

    void handleEvent(XEvent& event);
    void handlePopupEvent(XEvent& event);
    void drawPopup();
    void drawTooltip();
    // The window's top-left corner on the root window.
    Point rootOrigin() const;
    unsigned long makeOverlayWindow(int x, int y, int width, int height, long eventMask = kOverlayEvents);
    // Exposure, buttons, motion and keys (X11's masks).
    static constexpr long kOverlayEvents = (1L << 15) | (1L << 2) | (1L << 3) | (1L << 6) | (1L << 0);

    Display* display;
    unsigned long window;
    // The host's window whose size the frame's window follows; 0 when made on the root window.
    unsigned long parent;
    // The render extension's first error code (cairo draws through it), -1 without it.
    int renderFirstError;
    // The host destroyed its window, and ours with it, before letting the view go.
    bool windowGone = false;
    cairo_surface_t* windowSurface = nullptr;
    int32_t width = 1;
    int32_t height = 1;

    unsigned long popupWindow = 0;
    cairo_surface_t* popupSurface = nullptr;
    const PopupList* popupList = nullptr;
    double popupZoom = 1.0;
    int32_t popupHover = -1;

    unsigned long tooltipWindow = 0;
    cairo_surface_t* tooltipSurface = nullptr;
    std::string tooltipText;
    FontDesc* tooltipFont = nullptr;
};

// Translation of X11 key and pointer state to the kit's codes.
int32_t x11Modifiers(unsigned int state);
int32_t x11ButtonsFromState(unsigned int state);
int32_t x11ButtonBit(unsigned int button);
Key x11TranslateKey(XEvent& event);

} // namespace Kelvorn::guikit
