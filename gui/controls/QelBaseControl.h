// Engine-neutral control: value, tag, bitmap and rectangle; draws through QelDrawContext, takes mouse events.
#pragma once

#include "gui/controls/QelControlKind.h"
#include "gui/engine/QelColor.h"
#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstddef>
#include <cstdint>

class QelBitmap;
class QelDrawContext;
class QelEngineView;
class QelViewContainer;

// A value limited to 0..1; NaN counts as 0.
double qelLimitUnit(double value);

// Owned by the view that realises it once it has been added to a container; that view deletes it.
class QelBaseControl {
public:
    static constexpr size_t kTooltipSize = 512;

    QelBaseControl(const QelRect& rect, int32_t tag, QelBitmap* bitmap, QelControlKind kind);
    QelBaseControl(const QelBaseControl&) = delete;
    QelBaseControl& operator=(const QelBaseControl&) = delete;
    virtual ~QelBaseControl();

    virtual void setValue(double value);
    virtual void setTag(int32_t tag);
    virtual void beginEdit();
    virtual void notifyValueChanged();
    virtual void endEdit();
    virtual bool isEditing();
    virtual void setDefaultValue(double value);
    virtual double getDefaultValue();
    virtual void setViewSize(const QelRect& rect);
    virtual void setScale(double factor);
    virtual void draw(QelDrawContext* context);
    virtual void setBitmap(QelBitmap* bitmap);
    virtual int32_t onMouseDown(QelPoint& where, QelButtonState& buttons);
    virtual int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons);
    virtual int32_t onMouseUp(QelPoint& where, QelButtonState& buttons);
    virtual int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons);
    virtual int32_t onMouseExited(QelPoint& where, QelButtonState& buttons);
    virtual bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons);
    virtual void setValueAndNotify(double value);

    void setBackColor(const QelColor& color);
    // Keeps at most 511 characters; null empties an existing tooltip.
    void setTooltip(const char* text);

    double getValue() const { return value; }
    int32_t getTag() const { return tag; }
    QelControlKind getKind() const { return kind; }
    QelBitmap* getBitmap() const { return bitmap; }
    const QelRect& getRect() const { return rect; }
    const QelRect& getInitialRect() const { return initialRect; }
    const QelColor& getBackColor() const { return backColor; }
    const char* getTooltip() const { return tooltip; }
    QelEngineView* getEngineView() const { return engineView; }
    void setEngineView(QelEngineView* view) { engineView = view; }
    QelViewContainer* getContainer() const { return container; }
    void setContainer(QelViewContainer* newContainer) { container = newContainer; }

protected:
    // Asks the view to redraw; nothing without a view.
    void redraw();
    // A reset gesture: the default value stored directly, reported inside a begin and end of an edit, redrawn.
    void resetToDefault();

    QelColor backColor;
    QelBitmap* bitmap;
    QelRect rect;
    double value;
    int32_t tag;
    QelControlKind kind;
    double defaultValue;
    bool editing = false;
    QelEngineView* engineView = nullptr;
    char* tooltip = nullptr;
    QelRect initialRect;
    QelViewContainer* container = nullptr;
};
