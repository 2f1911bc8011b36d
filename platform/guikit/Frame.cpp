// Kit frame: zoom, back buffer, repainting, focus and the frame-level parts of event handling.
#include "platform/guikit/Frame.h"

#include "platform/guikit/DrawContext.h"
#include "platform/guikit/OptionMenu.h"
#include "platform/guikit/PopupList.h"
#include "platform/guikit/TextEdit.h"

#include <algorithm>
#include <cairo/cairo.h>
#include <cmath>

namespace Kelvorn::guikit {

namespace {

// True when `candidate` is `view` or lies inside it.
bool isWithin(const View* candidate, const View* view)
{
    // A null candidate is never within anything. The walk follows parent links up to the root.
    for (const View* v = candidate; v != nullptr; v = v->getParentView())
        if (v == view)
            return true;
    return false;
}

} // namespace

Frame::Frame(const Rect& size) : ViewContainer(Rect{0.0, 0.0, size.width(), size.height()})
{
    View::attached(nullptr, this);
    setBackgroundColor({0, 0, 0, 255});
    // The back buffer is made before any platform window exists. open then sizes the window to it.
    resizeBackBuffer();
}

Frame::~Frame()
{
    // Children go first, while the frame can still drop its references to them.
    removeAll(true);
    platform.reset();
    if (backBuffer != nullptr)
        cairo_surface_destroy(backBuffer);
}

bool Frame::open(std::unique_ptr<PlatformFrame> newPlatform)
{
    // A null platform is refused, and any current platform is kept.
    if (!newPlatform)
        return false;
    platform = std::move(newPlatform);
    platform->attach(this);
    // The platform window takes the back buffer's pixel size, and a full repaint is queued for the
    // first idle.
    platform->resize(windowWidth, windowHeight);
    invalidateAll();
    return true;
}

void Frame::close()
{
    // An open popup is cancelled first, so its menu hears -1 and its reference is dropped before
    // the children go.
    if (popupMenu != nullptr)
        popupResult(-1);
    setFocusView(nullptr);
    removeAll(true);
    platform.reset();
    // The frame's own reference is dropped last, because releasing it can end the frame.
    forget();
}

bool Frame::setZoom(double newZoom)
{
    // The negated test also rejects NaN.
    if (!(newZoom > 0.0))
        return false;
    zoom = std::max(newZoom, kMinZoom);
    resizeBackBuffer();
    return true;
}

void Frame::setSize(double width, double height)
{
    const Rect r{0.0, 0.0, std::max(1.0, width), std::max(1.0, height)};
    ViewContainer::setViewSize(r, false);
    setMouseableArea(r);
    resizeBackBuffer();
}

void Frame::setWindowSize(int32_t width, int32_t height)
{
    // Window pixels become frame units. For example, 300 pixels at zoom 1.5 give 200 units.
    setSize(std::max(1, width) / zoom, std::max(1, height) / zoom);
}

void Frame::resizeBackBuffer()
{
    // Truncated like the window size the editor computes; the tiny margin keeps w / z * z at w.
    const int32_t width = std::max(1, static_cast<int32_t>(getViewSize().width() * zoom + 1e-6));
    const int32_t height = std::max(1, static_cast<int32_t>(getViewSize().height() * zoom + 1e-6));
    // The surface is reallocated only when the pixel size changes. The repaint below always runs,
    // because a new zoom changes every pixel even at the same size.
    if (backBuffer == nullptr || width != windowWidth || height != windowHeight) {
        if (backBuffer != nullptr)
            cairo_surface_destroy(backBuffer);
        backBuffer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        windowWidth = width;
        windowHeight = height;
        if (platform)
            platform->resize(width, height);
    }
    invalidateAll();
}

void Frame::invalidateFrameRect(const Rect& frameRect)
{
    // Rectangles are normalised and cut to the frame. Empty results are dropped.
    const Rect r = frameRect.normalized().intersect(getViewSize());
    if (!r.isEmpty())
        invalidRects.push_back(r);
}

void Frame::invalidateAll()
{
    invalidRects.push_back(getViewSize());
}

namespace {

// Adds the frame rectangles of dirty views; views hidden by their containers are just marked clean.
void collectDirty(ViewContainer& container, const Rect& clip, const Point& origin, std::vector<Rect>& out)
{
    for (View* child : container.getChildren()) {
        if (!child->isVisible())
            continue;
        // Child sizes are in the parent's coordinates, so adding the origin turns them into frame
        // coordinates. The intersection keeps each child inside the visible part of its ancestors.
        const Rect r = child->getViewSize().offset(origin.x, origin.y).intersect(clip);
        if (child->isDirty()) {
            if (r.isEmpty())
                child->setDirty(false);
            else
                out.push_back(r);
        }
        // The search recurses only into containers with a visible area, passing their own origin
        // and narrowed clip.
        if (ViewContainer* c = child->asContainer(); c != nullptr && !r.isEmpty())
            collectDirty(*c, r, {origin.x + c->getViewSize().left, origin.y + c->getViewSize().top}, out);
    }
}

} // namespace

void Frame::idle()
{
    if (isDirty())
        invalidateAll();
    // Dirty views add their rectangles to the pending list alongside explicit invalidations.
    collectDirty(*this, getViewSize(), {0.0, 0.0}, invalidRects);
    if (invalidRects.empty() || backBuffer == nullptr)
        return;
    // Pixels of the window each damaged rectangle covers, whole pixels so that zoomed edges are complete.
    const auto toWindow = [this](const Rect& r) {
        // With zoom 2, a left edge of 10.3 becomes 20 and a right edge of 20.2 becomes 41. The
        // bottom and right edges are capped at the window size.
        return Rect{std::floor(r.left * zoom), std::floor(r.top * zoom),
                    std::min<double>(windowWidth, std::ceil(r.right * zoom)),
                    std::min<double>(windowHeight, std::ceil(r.bottom * zoom))};
    };
    // Overlapping or touching rectangles merge (a row of LEDs is one); many small ones become their
    // bounding box.
    const auto touching = [](const Rect& a, const Rect& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    std::vector<Rect> damaged;
    for (const Rect& r : invalidRects) {
        Rect merged = toWindow(r);
        // Every earlier rectangle the growing one touches is absorbed and erased. Whatever remains
        // after the scan is kept separately.
        for (auto it = damaged.begin(); it != damaged.end();) {
            if (touching(merged, *it)) {
                merged = {std::min(merged.left, it->left), std::min(merged.top, it->top),
                          std::max(merged.right, it->right), std::max(merged.bottom, it->bottom)};
                it = damaged.erase(it);
            } else {
                ++it;
            }
        }
        damaged.push_back(merged);
    }
    invalidRects.clear();
    // damaged cannot be empty here, because invalidRects was not empty.
    Rect windowRect = damaged.front();
    for (const Rect& r : damaged)
        windowRect = {std::min(windowRect.left, r.left), std::min(windowRect.top, r.top),
                      std::max(windowRect.right, r.right), std::max(windowRect.bottom, r.bottom)};
    constexpr size_t kMaxSeparateRects = 64;
    if (damaged.size() > kMaxSeparateRects)
        damaged = {windowRect};

    auto* context = new DrawContext(backBuffer, zoom);
    context->beginDraw();
    for (const Rect& pixels : damaged) {
        // Each pixel rectangle is turned back into frame units, so clipping and clearing cover
        // whole device pixels.
        const Rect update{pixels.left / zoom, pixels.top / zoom, pixels.right / zoom, pixels.bottom / zoom};
        context->setClipRect(update);
        context->clearRect(update);
        drawRect(*context, update);
        // A text field being typed in is drawn over the views, inside saved state, so its settings
        // do not carry into the next rectangle.
        if (auto* edit = dynamic_cast<TextEdit*>(focusView); edit != nullptr && edit->isTyping()) {
            context->saveGlobalState();
            context->setClipRect(update);
            edit->drawField(*context);
            context->restoreGlobalState();
        }
    }
    context->endDraw();
    context->forget();
    ++redrawCount;
    // Only the damaged rectangles are copied to the window.
    if (platform)
        for (const Rect& pixels : damaged)
            platform->present(backBuffer, pixels);
}

void Frame::exposed(const Rect& windowRect)
{
    // Only the existing back buffer is copied. Nothing is redrawn.
    if (platform && backBuffer != nullptr)
        platform->present(backBuffer, windowRect);
}

void Frame::setFocusView(View* view)
{
    if (view == focusView)
        return;
    View* old = focusView;
    // focusView is set before onFocusLost, so a handler that moves focus sees the new value. If it
    // changes focus again, the gain below is skipped.
    focusView = view;
    if (old != nullptr)
        old->onFocusLost();
    if (view != nullptr && focusView == view) {
        view->onFocusGained();
        if (platform)
            platform->takeKeyboardFocus();
    }
}

Point Frame::toFrame(const Point& windowPoint) const
{
    return {windowPoint.x / zoom, windowPoint.y / zoom};
}

void Frame::platformMouseDown(const Point& windowPoint, int32_t buttons, uint32_t timeMs)
{
    if (platform)
        platform->takeKeyboardFocus();
    // Double clicks are judged in window pixels, before the zoom is removed, so the distance limit
    // does not depend on the zoom.
    const int32_t withDouble = doubleClick.onPress(windowPoint.x, windowPoint.y, buttons, timeMs);
    Point where = toFrame(windowPoint);
    onMouseDown(where, withDouble);
}

void Frame::platformMouseUp(const Point& windowPoint, int32_t buttons)
{
    Point where = toFrame(windowPoint);
    onMouseUp(where, buttons);
}

void Frame::platformMouseMoved(const Point& windowPoint, int32_t buttons)
{
    Point where = toFrame(windowPoint);
    onMouseMoved(where, buttons);
}

void Frame::platformMouseExited()
{
    // The exit is reported at (-1, -1), a point outside the frame.
    Point where{-1.0, -1.0};
    onMouseExited(where, 0);
}

void Frame::platformWheel(const Point& windowPoint, float distance, int32_t buttons)
{
    onWheel(toFrame(windowPoint), distance, buttons);
}

bool Frame::platformKeyDown(const Key& key)
{
    return onKeyDown(key);
}

bool Frame::getCurrentMouseLocation(Point& where) const
{
    Point windowPoint;
    if (!platform || !platform->getMousePosition(windowPoint))
        return false;
    where = toFrame(windowPoint);
    return true;
}

int32_t Frame::getCurrentMouseButtons() const
{
    return platform ? platform->getMouseButtons() : 0;
}

void Frame::showTooltip(const Rect& frameRect, const char* text)
{
    if (!platform || text == nullptr)
        return;
    // Frame units are multiplied by the zoom to give window pixels.
    const Rect windowRect{frameRect.left * zoom, frameRect.top * zoom, frameRect.right * zoom, frameRect.bottom * zoom};
    platform->showTooltip(windowRect, boundedText(text, 511));
    // The flag lets hideTooltip skip the platform call when nothing is shown.
    tooltipShown = true;
}

void Frame::hideTooltip()
{
    if (!tooltipShown)
        return;
    tooltipShown = false;
    if (platform)
        platform->hideTooltip();
}

bool Frame::openPopup(OptionMenu* menu)
{
    // Only one popup at a time is allowed, and only for a menu attached to this frame.
    if (!platform || menu == nullptr || popupMenu != nullptr || menu->getFrame() != this)
        return false;
    hideTooltip();
    popupMenu = menu;
    // The menu is kept alive until popupResult releases it.
    menu->remember();
    popupList = std::make_unique<PopupList>(menu->getEntries(), menu->getCurrentIndex(), menu->getNbItemsPerColumn(),
                                            (menu->getStyle() & kCheckStyle) != 0, menu->getFont());
    const Rect r = menu->parentToFrame(menu->getViewSize());
    // The menu's frame rectangle is scaled to window pixels, and the platform gets the zoom to
    // size the list.
    platform->showPopup(*popupList, {r.left * zoom, r.top * zoom}, zoom);
    return true;
}

void Frame::closePopup(OptionMenu* menu)
{
    if (menu != nullptr && menu == popupMenu)
        popupResult(-1);
}

void Frame::popupResult(int32_t index)
{
    OptionMenu* menu = popupMenu;
    if (menu == nullptr)
        return;
    // popupMenu is cleared before any callback, so a re-entrant closePopup or popupResult finds
    // nothing to do.
    popupMenu = nullptr;
    if (platform)
        platform->hidePopup();
    popupList.reset();
    // The menu hears the index, or -1 for a cancel, before its reference is dropped.
    menu->popupClosed(index);
    menu->forget();
}

void Frame::onViewRemoved(View* view)
{
    // Pointers into the removed subtree are cleared so they are not used after removal. A popup
    // whose menu lies inside it is cancelled.
    if (isWithin(mouseDownView, view))
        mouseDownView = nullptr;
    if (isWithin(hoverView, view))
        hoverView = nullptr;
    if (popupMenu != nullptr && isWithin(popupMenu, view))
        popupResult(-1);
    if (isWithin(focusView, view))
        setFocusView(nullptr);
}

} // namespace Kelvorn::guikit
