// Kit view: a rectangle in its parent container's coordinates that draws itself and takes mouse and key events.
#pragma once

#include "platform/guikit/Geometry.h"
#include "platform/guikit/InputEvents.h"

#include <cstdint>
#include <map>
#include <string>

namespace Kelvorn::guikit {

class DrawContext;
class Frame;
class ViewContainer;
class Control;

// The tooltip text attribute ('cvtt').
inline constexpr uint32_t kTooltipAttribute = 0x63767474;

// Views are reference counted: a container holds one reference to each child and forgets it when the
// view is removed with forgetting or when the container itself goes.
class View {
public:
    explicit View(const Rect& size);
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    void remember() { ++references; }
    void forget();
    int32_t getReferenceCount() const { return references; }

    const Rect& getViewSize() const { return size; }
    // Moves or resizes the view; with `invalidate` the old and the new place are redrawn.
    virtual void setViewSize(const Rect& rect, bool invalidate = true);
    const Rect& getMouseableArea() const { return mouseableArea; }
    void setMouseableArea(const Rect& rect) { mouseableArea = rect; }
    void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }
    bool getMouseEnabled() const { return mouseEnabled; }
    void setVisible(bool visible);
    bool isVisible() const { return visible; }
    void setAlphaValue(float alpha);
    float getAlphaValue() const { return alpha; }

    // A dirty view is redrawn at the frame's next idle.
    virtual void setDirty(bool dirty = true) { this->dirty = dirty; }
    bool isDirty() const { return dirty; }
    // Redraws `rect` (in the parent's coordinates) at the next idle, whatever lies there.
    void invalidRect(const Rect& rect);

    bool isAttached() const { return frame != nullptr; }
    Frame* getFrame() const { return frame; }
    ViewContainer* getParentView() const { return parent; }

    // Draws in the parent container's coordinates; the frame clears the dirty mark before calling it.
    virtual void draw(DrawContext& context);

    // `where` is in the parent container's coordinates; `buttons` holds the button and modifier bits.
    virtual MouseResult onMouseDown(Point& where, const int32_t& buttons);
    virtual MouseResult onMouseUp(Point& where, const int32_t& buttons);
    virtual MouseResult onMouseMoved(Point& where, const int32_t& buttons);
    virtual MouseResult onMouseEntered(Point& where, const int32_t& buttons);
    virtual MouseResult onMouseExited(Point& where, const int32_t& buttons);
    virtual bool onWheel(const Point& where, const float& distance, const int32_t& buttons);
    // Returns true when the key was used.
    virtual bool onKeyDown(const Key& key);

    virtual void onFocusGained() {}
    virtual void onFocusLost() {}

    // Attributes are small byte strings by id; the tooltip is one. Sizes are bounded.
    void setAttribute(uint32_t id, const void* data, size_t byteCount);
    bool getAttribute(uint32_t id, std::string& out) const;
    void removeAttribute(uint32_t id);
    static constexpr size_t kMaxAttributeSize = 4096;

    virtual ViewContainer* asContainer() { return nullptr; }
    virtual Control* asControl() { return nullptr; }

    // Point in frame coordinates converted to the coordinates of this view's parent container.
    Point frameToParent(const Point& framePoint) const;
    // Rectangle in the parent's coordinates converted to frame coordinates.
    Rect parentToFrame(const Rect& rect) const;

    // Called by the container when the view joins or leaves a tree; `frame` is null while not shown.
    virtual void attached(ViewContainer* newParent, Frame* newFrame);
    virtual void removed();

protected:
    virtual ~View();

private:
    Rect size;
    Rect mouseableArea;
    ViewContainer* parent = nullptr;
    Frame* frame = nullptr;
    std::map<uint32_t, std::string> attributes;
    int32_t references = 1;
    float alpha = 1.0f;
    bool mouseEnabled = true;
    bool visible = true;
    bool dirty = false;
};

} // namespace Kelvorn::guikit
