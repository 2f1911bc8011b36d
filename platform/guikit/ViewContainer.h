// Kit view container: holds child views in insertion order (last on top) over a background colour and bitmap.
#pragma once

#include "platform/guikit/Color.h"
#include "platform/guikit/View.h"

#include <vector>

namespace Kelvorn::guikit {

class Bitmap;

class ViewContainer : public View {
public:
    explicit ViewContainer(const Rect& size);

    // Takes over the caller's reference. A view that already has a parent is moved here (appended last),
    // never held by two containers. Null or the container itself: false.
    bool addView(View* view);
    // Without `withForget` the caller gets the container's reference back and the view stays alive.
    bool removeView(View* view, bool withForget = true);
    void removeAll(bool withForget = true);
    bool isChild(const View* view, bool deep = false) const;
    const std::vector<View*>& getChildren() const { return children; }

    // The topmost visible child under the point (in this container's local coordinates); with `deep`,
    // searches into child containers and returns the innermost view.
    View* getViewAt(const Point& where, bool deep = false) const;

    void setBackgroundColor(const Color& color);
    const Color& getBackgroundColor() const { return backgroundColor; }
    // Keeps a reference to the bitmap (null clears it).
    void setBackground(Bitmap* bitmap);
    Bitmap* getBackground() const { return background; }

    // Draws the background, then every visible child that meets `updateRect` (parent coordinates).
    virtual void drawRect(DrawContext& context, const Rect& updateRect);
    // Background only; children are drawn by drawRect.
    void draw(DrawContext& context) override;

    ViewContainer* asContainer() override { return this; }
    void attached(ViewContainer* newParent, Frame* newFrame) override;
    void removed() override;

protected:
    ~ViewContainer() override;
    // Called after this container and its children were drawn.
    virtual void drawFinished() {}

private:
    std::vector<View*> children;
    Color backgroundColor{0, 0, 0, 0};
    Bitmap* background = nullptr;
};

} // namespace Kelvorn::guikit
