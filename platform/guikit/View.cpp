// Kit view: geometry, dirty marking, attributes and the default (unhandled) event answers.
#include "platform/guikit/View.h"

#include "platform/guikit/Frame.h"
#include "platform/guikit/ViewContainer.h"

#include <algorithm>

namespace Kelvorn::guikit {

// The mouseable area starts equal to the view size; setViewSize does not update it afterwards.
View::View(const Rect& size) : size(size), mouseableArea(size) {}

View::~View() = default;

void View::forget()
{
    // Same scheme as ReferenceCounted with its own count, which starts at 1 for the creator.
    if (--references == 0)
        delete this;
}

void View::setViewSize(const Rect& rect, bool invalidate)
{
    // The old place is invalidated before the size changes so both old and new areas are redrawn;
    // without invalidate only the stored size changes and the view is not marked dirty.
    if (invalidate)
        invalidRect(size);
    size = rect;
    if (invalidate) {
        invalidRect(size);
        setDirty(true);
    }
}

void View::setVisible(bool newVisible)
{
    // An unchanged visibility returns early, so no redraw is requested.
    if (visible == newVisible)
        return;
    visible = newVisible;
    invalidRect(size);
}

void View::setAlphaValue(float newAlpha)
{
    // Values outside 0 to 1 are clamped, e.g. 1.5 becomes 1.
    alpha = std::clamp(newAlpha, 0.0f, 1.0f);
    setDirty(true);
}

void View::invalidRect(const Rect& rect)
{
    // A view that is not attached has nothing to redraw, so the call does nothing.
    if (frame != nullptr)
        frame->invalidateFrameRect(parentToFrame(rect));
}

void View::draw(DrawContext&) {}

MouseResult View::onMouseDown(Point&, const int32_t&)
{
    return kMouseNotHandled;
}
MouseResult View::onMouseUp(Point&, const int32_t&)
{
    return kMouseNotHandled;
}
MouseResult View::onMouseMoved(Point&, const int32_t&)
{
    return kMouseNotHandled;
}
MouseResult View::onMouseEntered(Point&, const int32_t&)
{
    return kMouseNotHandled;
}
MouseResult View::onMouseExited(Point&, const int32_t&)
{
    return kMouseNotHandled;
}
bool View::onWheel(const Point&, const float&, const int32_t&)
{
    return false;
}
bool View::onKeyDown(const Key&)
{
    return false;
}

void View::setAttribute(uint32_t id, const void* data, size_t byteCount)
{
    // Null data is ignored and any value already stored under the id is kept.
    if (data == nullptr)
        return;
    // Replaces any earlier value; at most kMaxAttributeSize bytes are kept and longer data is cut.
    attributes[id] = std::string(static_cast<const char*>(data), std::min(byteCount, kMaxAttributeSize));
}

bool View::getAttribute(uint32_t id, std::string& out) const
{
    auto found = attributes.find(id);
    if (found == attributes.end())
        return false;
    out = found->second;
    return true;
}

void View::removeAttribute(uint32_t id)
{
    attributes.erase(id);
}

Point View::frameToParent(const Point& framePoint) const
{
    Point p = framePoint;
    // The loop stops at the container without a parent, so the top container's offset is never
    // subtracted; e.g. a parent at (10, 20) inside the top container turns frame point (15, 25)
    // into (5, 5).
    for (const ViewContainer* c = parent; c != nullptr && c->getParentView() != nullptr; c = c->getParentView()) {
        p.x -= c->getViewSize().left;
        p.y -= c->getViewSize().top;
    }
    return p;
}

Rect View::parentToFrame(const Rect& rect) const
{
    Rect r = rect;
    // Adds the same offsets that frameToParent subtracts, with the same stop at the top container.
    for (const ViewContainer* c = parent; c != nullptr && c->getParentView() != nullptr; c = c->getParentView())
        r = r.offset(c->getViewSize().left, c->getViewSize().top);
    return r;
}

void View::attached(ViewContainer* newParent, Frame* newFrame)
{
    parent = newParent;
    frame = newFrame;
    // A view joining a shown tree is marked dirty so it is drawn at the frame's next idle.
    if (frame != nullptr)
        setDirty(true);
}

void View::removed()
{
    // Leaving the tree clears both links without invalidating anything.
    parent = nullptr;
    frame = nullptr;
}

} // namespace Kelvorn::guikit
