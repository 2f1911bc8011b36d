// Kit frame: the root container of a window: zoom, focus, event routing, tooltips, pop-ups and repainting
// into a back buffer.
#pragma once

#include "platform/guikit/DoubleClick.h"
#include "platform/guikit/PlatformFrame.h"
#include "platform/guikit/ViewContainer.h"

#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace Kelvorn::guikit {

class OptionMenu;
class PopupList;

class Frame : public ViewContainer {
public:
    static constexpr double kMinZoom = 0.05;

    // `size` is in unscaled pixels; the frame's left and top are taken as 0.
    explicit Frame(const Rect& size);

    // Connects the window backend; the frame shows itself there until close.
    bool open(std::unique_ptr<PlatformFrame> platform);
    // Removes and forgets every view, drops the backend, then forgets the creator's reference.
    void close();
    PlatformFrame* getPlatformFrame() const { return platform.get(); }

    // One uniform scale on everything inside; false (nothing changed) for a zero or negative factor.
    virtual bool setZoom(double zoom);
    double getZoom() const { return zoom; }
    // New unscaled size; the window becomes size times zoom.
    void setSize(double width, double height);
    // New window size in pixels; the unscaled size becomes it divided by the zoom.
    void setWindowSize(int32_t width, int32_t height);
    int32_t getWindowWidth() const { return windowWidth; }
    int32_t getWindowHeight() const { return windowHeight; }

    // Redraws, top-down into the back buffer, what was invalidated since the last idle, once, and presents it.
    void idle();
    void invalidateFrameRect(const Rect& frameRect);
    void invalidateAll();
    // Re-shows part of the back buffer (window pixels) without drawing.
    void exposed(const Rect& windowRect);
    cairo_surface_t* getBackBuffer() const { return backBuffer; }
    int32_t getRedrawCount() const { return redrawCount; }

    // The focus view gets the keys; the old one is told first.
    void setFocusView(View* view);
    View* getFocusView() const { return focusView; }

    // Events from the backend, in window pixels; the frame applies its zoom and the double-click rule.
    void platformMouseDown(const Point& windowPoint, int32_t buttons, uint32_t timeMs);
    void platformMouseUp(const Point& windowPoint, int32_t buttons);
    void platformMouseMoved(const Point& windowPoint, int32_t buttons);
    void platformMouseExited();
    void platformWheel(const Point& windowPoint, float distance, int32_t buttons);
    bool platformKeyDown(const Key& key);

    // Routing, in frame coordinates (subclasses may record the state first, then call these).
    MouseResult onMouseDown(Point& where, const int32_t& buttons) override;
    MouseResult onMouseUp(Point& where, const int32_t& buttons) override;
    MouseResult onMouseMoved(Point& where, const int32_t& buttons) override;
    MouseResult onMouseExited(Point& where, const int32_t& buttons) override;
    bool onWheel(const Point& where, const float& distance, const int32_t& buttons) override;
    bool onKeyDown(const Key& key) override;

    // The view that a press at `where` goes to: the topmost mouse-enabled view under it; a mouse-disabled
    // container lets the press through, a mouse-enabled one with nothing under the point keeps it.
    View* findMouseTarget(const Point& where) const;
    View* getMouseDownView() const { return mouseDownView; }

    // Live pointer, in frame coordinates, and buttons, from the backend.
    bool getCurrentMouseLocation(Point& where) const;
    int32_t getCurrentMouseButtons() const;

    void showTooltip(const Rect& frameRect, const char* text);
    void hideTooltip();

    bool openPopup(OptionMenu* menu);
    void closePopup(OptionMenu* menu);
    // Backend's answer for the open pop-up: an entry index or -1.
    void popupResult(int32_t index);

    // Called by containers before a view leaves the tree: drops every reference the frame keeps to it.
    void onViewRemoved(View* view);

protected:
    ~Frame() override;

private:
    View* findTargetIn(const ViewContainer* container, const Point& local) const;
    void updateHover(const Point& where, int32_t buttons);
    void resizeBackBuffer();
    Point toFrame(const Point& windowPoint) const;

    std::unique_ptr<PlatformFrame> platform;
    cairo_surface_t* backBuffer = nullptr;
    std::vector<Rect> invalidRects;
    DoubleClick doubleClick;
    View* focusView = nullptr;
    View* mouseDownView = nullptr;
    View* hoverView = nullptr;
    OptionMenu* popupMenu = nullptr;
    std::unique_ptr<PopupList> popupList;
    double zoom = 1.0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    int32_t redrawCount = 0;
    bool tooltipShown = false;
};

} // namespace Kelvorn::guikit
