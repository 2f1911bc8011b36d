// Kit view container: child ownership, hit lookup and the top-down drawing pass.
#include "platform/guikit/ViewContainer.h"

#include "platform/guikit/Bitmap.h"
#include "platform/guikit/DrawContext.h"
#include "platform/guikit/Frame.h"

#include <algorithm>

namespace Kelvorn::guikit {

ViewContainer::ViewContainer(const Rect& size) : View(size) {}

ViewContainer::~ViewContainer()
{
    // Forgets every child, which releases the reference each one handed over in addView, before
    // the background bitmap's own reference is dropped.
    removeAll(true);
    if (background != nullptr)
        background->forget();
}

bool ViewContainer::addView(View* view)
{
    if (view == nullptr || view == this)
        return false;
    // Walks from this container up through its parents, so adding any ancestor (which would make a
    // cycle) is refused; the loop starts at this, so the check for this is repeated.
    for (const ViewContainer* c = this; c != nullptr; c = c->getParentView())
        if (c == view)
            return false; // a container cannot hold its own ancestor
    // The view leaves its old parent without forget, so the reference it carried there is the one
    // this container now keeps.
    if (ViewContainer* oldParent = view->getParentView())
        oldParent->removeView(view, false);
    children.push_back(view);
    // For a child container, attached hands this frame on down its own subtree.
    view->attached(this, getFrame());
    view->invalidRect(view->getViewSize());
    return true;
}

bool ViewContainer::removeView(View* view, bool withForget)
{
    auto found = std::find(children.begin(), children.end(), view);
    if (found == children.end())
        return false;
    // Runs while the view is still among the children and before removed() detaches it.
    view->invalidRect(view->getViewSize());
    if (Frame* frame = getFrame())
        frame->onViewRemoved(view);
    children.erase(found);
    // For a container child, removed() first re-attaches its own children with a null frame, then
    // detaches itself.
    view->removed();
    if (withForget)
        view->forget();
    return true;
}

void ViewContainer::removeAll(bool withForget)
{
    // Tests emptiness on each pass instead of iterating, because removeView erases from the vector
    // being walked.
    while (!children.empty())
        removeView(children.back(), withForget);
}

bool ViewContainer::isChild(const View* view, bool deep) const
{
    for (const View* child : children) {
        if (child == view)
            return true;
        if (deep) {
            // const_cast is needed only because asContainer is not const.
            if (const ViewContainer* c = const_cast<View*>(child)->asContainer();
                c != nullptr && c->isChild(view, true))
                return true;
        }
    }
    return false;
}

View* ViewContainer::getViewAt(const Point& where, bool deep) const
{
    // Walks from the back because later children are drawn later, on top: where two children
    // overlap the point, the one added last is returned.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        View* child = *it;
        if (!child->isVisible() || !child->getViewSize().contains(where))
            continue;
        if (deep) {
            if (ViewContainer* c = child->asContainer()) {
                // The point becomes the child container's local coordinates: (50,40) with the
                // child's left 10 and top 20 gives (40,20).
                const Point local{where.x - c->getViewSize().left, where.y - c->getViewSize().top};
                if (View* inner = c->getViewAt(local, true))
                    return inner;
            }
        }
        // With deep set, a child container with no hit inside it is returned itself.
        return child;
    }
    return nullptr;
}

void ViewContainer::setBackgroundColor(const Color& color)
{
    backgroundColor = color;
    setDirty(true);
}

void ViewContainer::setBackground(Bitmap* bitmap)
{
    replaceReference(background, bitmap);
    setDirty(true);
}

void ViewContainer::draw(DrawContext& context)
{
    const Rect& r = getViewSize();
    // The default colour has alpha 0, so no fill is drawn until a visible colour is set.
    if (backgroundColor.alpha != 0) {
        context.setFillColor(backgroundColor);
        context.drawRect(r, kDrawFilled);
    }
    if (background != nullptr)
        background->draw(context, r);
}

void ViewContainer::drawRect(DrawContext& context, const Rect& updateRect)
{
    const Rect& r = getViewSize();
    const Rect area = updateRect.intersect(r);
    if (area.isEmpty())
        return;
    context.saveGlobalState();
    // Alpha multiplies down the tree: a container at 0.5 holding a child at 0.5 draws that child
    // at 0.25.
    context.setGlobalAlpha(context.getGlobalAlpha() * getAlphaValue());
    context.setClipRect(area);
    View::setDirty(false);
    draw(context);

    // Children use this container's top-left corner as their origin.
    const Point offset = context.getOffset();
    context.setOffset({offset.x + r.left, offset.y + r.top});
    // Example: left 10, top 20 and area (15,25,40,60) give (5,5,30,40) for the children.
    const Rect localArea = area.offset(-r.left, -r.top);
    for (View* child : children) {
        if (!child->isVisible())
            continue;
        const Rect childArea = localArea.intersect(child->getViewSize());
        if (childArea.isEmpty())
            continue;
        if (ViewContainer* c = child->asContainer()) {
            // A child container gets the whole localArea, because its drawRect intersects with its
            // own size and saves and restores the state itself.
            c->drawRect(context, localArea);
            continue;
        }
        // Each leaf child draws in its own saved state, so its alpha and clip do not reach its
        // siblings.
        context.saveGlobalState();
        context.setGlobalAlpha(context.getGlobalAlpha() * child->getAlphaValue());
        context.setClipRect(childArea);
        child->setDirty(false);
        child->draw(context);
        context.restoreGlobalState();
    }
    // Restores the alpha, clip and offset as they were before this container drew.
    context.restoreGlobalState();
    drawFinished();
}

void ViewContainer::attached(ViewContainer* newParent, Frame* newFrame)
{
    View::attached(newParent, newFrame);
    for (View* child : children)
        child->attached(this, newFrame);
}

void ViewContainer::removed()
{
    // Children keep this container as their parent but lose the frame.
    for (View* child : children)
        child->attached(this, nullptr);
    View::removed();
}

} // namespace Kelvorn::guikit
