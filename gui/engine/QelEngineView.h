// The engine side of one control's view, made by a view container for a control.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/engine/QelRect.h"

#include <cstdint>

class QelBaseControl;
class QelOffscreenContext;

// The realisation's destructor clears the control's link back to its engine view and deletes the control.
class QelEngineView {
public:
    virtual ~QelEngineView() = default;
    virtual void invalidate() = 0;
    virtual void valueChanged() = 0;
    // Null is ignored; an empty text gives an empty tooltip.
    virtual void setTooltip(const char* text) = 0;
    virtual void setBackColor(const QelColor& color) = 0;
    virtual void setValue(double value) = 0;
    virtual void setViewSize(const QelRect& rect) = 0;
    virtual bool isAttached() = 0;
    virtual QelOffscreenContext* createOffscreenContext(double width, double height) = 0;
    // A negative tag is ignored.
    virtual void setTag(int32_t tag) = 0;
    virtual int32_t getTag() = 0;

    QelBaseControl* control = nullptr; // the hosted control, owned
};
