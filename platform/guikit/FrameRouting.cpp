// Kit frame: mouse, wheel and key routing (capture, pass-through, swallowing, enter and exit).
#include "platform/guikit/Frame.h"

namespace Kelvorn::guikit {

// Children are scanned from last to first, so the topmost child under the point wins. Hidden
// children, mouse-disabled children and children whose mouseable area misses the point are
// skipped, and a skipped container's own children are skipped with it. A hit container is searched
// again with the point shifted by its left and top; for example, (30,40) in a container at left
// 10, top 20 is searched inside as (20,20). If none of its children takes the point, the container
// itself is returned. Null means no child qualified.
View* Frame::findTargetIn(const ViewContainer* container, const Point& local) const
{
    const auto& children = container->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        View* child = *it;
        if (!child->isVisible() || !child->getMouseableArea().contains(local) || !child->getMouseEnabled())
            continue;
        if (ViewContainer* c = child->asContainer()) {
            const Point inner{local.x - c->getViewSize().left, local.y - c->getViewSize().top};
            View* target = findTargetIn(c, inner);
            return target != nullptr ? target : c;
        }
        return child;
    }
    return nullptr;
}

View* Frame::findMouseTarget(const Point& where) const
{
    // A point outside the frame's own size gets no target, even if a child reaches past the
    // frame's edge.
    if (!getViewSize().contains(where))
        return nullptr;
    return findTargetIn(this, where);
}

MouseResult Frame::onMouseDown(Point& where, const int32_t& buttons)
{
    hideTooltip();
    // While a press is captured, further presses bypass hit-testing, focus and capture changes.
    if (mouseDownView != nullptr) {
        // Another button while a press is captured: the capturing view hears it.
        Point local = mouseDownView->frameToParent(where);
        return mouseDownView->onMouseDown(local, buttons);
    }
    View* target = findMouseTarget(where);
    // Clearing the focus tells the old view first, which may change the views, so the target is
    // looked up again afterwards.
    if (focusView != nullptr && target != focusView) {
        setFocusView(nullptr); // a click elsewhere commits a text field
        target = findMouseTarget(where);
    }
    if (target == nullptr)
        return kMouseNotHandled;
    target->remember(); // the handler may remove the view
    Point local = target->frameToParent(where);
    const MouseResult result = target->onMouseDown(local, buttons);
    // Capture starts only on kMouseHandled and only if the view is still in this frame after its
    // handler. kMouseHandledNoMoves or a removed view leaves nothing captured.
    if (result == kMouseHandled && target->getFrame() == this)
        mouseDownView = target;
    target->forget();
    return result;
}

MouseResult Frame::onMouseUp(Point& where, const int32_t& buttons)
{
    View* target = mouseDownView;
    if (target == nullptr)
        return kMouseNotHandled;
    // The capture ends with the release whatever the view answers. Without a capture the release
    // is not routed at all.
    mouseDownView = nullptr;
    target->remember();
    Point local = target->frameToParent(where);
    const MouseResult result = target->onMouseUp(local, buttons);
    target->forget();
    // Hover was frozen during the capture, so it is rebuilt now with only the modifier bits, since
    // the button is up.
    updateHover(where, buttons & kModifierMask);
    return result;
}

MouseResult Frame::onMouseMoved(Point& where, const int32_t& buttons)
{
    if (mouseDownView != nullptr) {
        Point local = mouseDownView->frameToParent(where);
        return mouseDownView->onMouseMoved(local, buttons);
    }
    // Without a capture, exit and enter calls come first, then the move goes to the hovered view
    // only.
    updateHover(where, buttons);
    if (hoverView == nullptr)
        return kMouseNotHandled;
    Point local = hoverView->frameToParent(where);
    return hoverView->onMouseMoved(local, buttons);
}

MouseResult Frame::onMouseExited(Point&, const int32_t& buttons)
{
    hideTooltip();
    if (hoverView != nullptr) {
        View* old = hoverView;
        hoverView = nullptr;
        // The pointer has left the window, so the view gets (-1,-1) instead of a real position.
        Point local{-1.0, -1.0};
        old->onMouseExited(local, buttons);
    }
    return kMouseHandled;
}

void Frame::updateHover(const Point& where, int32_t buttons)
{
    View* target = findMouseTarget(where);
    if (target == hoverView)
        return;
    // The old view exits before the new one enters. Nothing happens when the target is unchanged.
    if (View* old = hoverView) {
        hoverView = nullptr;
        Point local = old->frameToParent(where);
        old->onMouseExited(local, buttons);
    }
    // The exit handler may have removed the target, so it is hovered only if it still belongs to
    // this frame.
    if (target != nullptr && target->getFrame() == this) {
        hoverView = target;
        Point local = target->frameToParent(where);
        target->onMouseEntered(local, buttons);
    }
}

bool Frame::onWheel(const Point& where, const float& distance, const int32_t& buttons)
{
    // Wheel events ignore capture and focus: they go to the view under the point.
    View* target = findMouseTarget(where);
    if (target == nullptr)
        return false;
    target->remember();
    const bool used = target->onWheel(target->frameToParent(where), distance, buttons);
    target->forget();
    return used;
}

bool Frame::onKeyDown(const Key& key)
{
    // Keys go only to the focus view; with none, the key is reported unused.
    if (focusView == nullptr)
        return false;
    return focusView->onKeyDown(key);
}

} // namespace Kelvorn::guikit
