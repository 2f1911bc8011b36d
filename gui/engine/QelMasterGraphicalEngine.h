// What the product editor, the preset bar and container-building controls ask of the editor window.
#pragma once

#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstdint>

class QelBaseEditor;
class QelBitmap;
class QelViewContainer;

// Used on the host's UI thread only; the window implements it, the product side never sees the kit.
class QelMasterGraphicalEngine {
public:
    virtual ~QelMasterGraphicalEngine() = default;
    // The product area's background.
    virtual void setBackgroundBitmap(QelBitmap* bitmap) = 0;
    virtual void setBackgroundBitmapId(int32_t resourceId) = 0;
    // Shows the container above those added before it; null changes nothing.
    virtual void addViewContainer(QelViewContainer* container) = 0;
    // Hides the container without destroying it; it can be added again.
    virtual void removeViewContainer(QelViewContainer* container) = 0;
    // A new, empty container reporting to this window, not yet added; null while the window has no frame.
    virtual QelViewContainer* createViewContainer(const QelRect& rect) = 0;
    virtual bool containsViewContainer(QelViewContainer* container) = 0;
    // The embedded image of that id for source 0; null for any other source.
    virtual QelBitmap* createBitmap(int32_t resourceId, int32_t source) = 0;
    // Sampled at the last editor tick, in unscaled pixels, y from the top of the product area.
    virtual QelPoint* getMousePosition(QelPoint* where) = 0;
    // QelButtonState bits of the last tick while over the window with no pop-up open, else 0.
    virtual int32_t* getMouseButtons(int32_t* buttons) = 0;
    // A user's change: the controller's value and a host edit.
    virtual void performParameterEdit(int32_t id, double value) = 0;
    // Held back while a pop-up is open, applied when it closes.
    virtual void setEditorSize(int32_t width, int32_t height) = 0;
    virtual void setPopupOpen(bool open) = 0;
    virtual void invalidateFrame() = 0;
    // Opaque pointer the window keeps for its owner.
    virtual void* getUserData() = 0;
    virtual QelBaseEditor* getEditor() = 0;
};
