// A rectangular group of control views and child containers.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstdint>

class QelBaseControl;
class QelBitmap;
class QelMasterGraphicalEngine;

// Containers belong to the kit's view tree once added; removeViewContainer and removeControl never destroy.
class QelViewContainer {
public:
    virtual ~QelViewContainer() = default;
    virtual void setViewSize(const QelRect& rect) = 0;
    virtual void setBackgroundBitmap(QelBitmap* bitmap) = 0;
    virtual void setBackgroundBitmapId(int32_t resourceId) = 0;
    virtual void setBackgroundColor(const QelColor& color) = 0;
    virtual void setAlphaValue(float alpha) = 0;
    virtual void setMouseEnabled(bool enabled) = 0;
    virtual void setMouseableArea(const QelRect& rect) = 0;
    virtual bool isAttached() = 0;
    // Process-wide: every container redraws itself after each drawing pass while on.
    virtual void setContinuousRedraw(bool on) = 0;
    virtual bool addViewContainer(QelViewContainer* child) = 0;
    // Shows the control in this container, creating its view on first use.
    virtual bool addControl(QelBaseControl* control) = 0;
    virtual bool removeViewContainer(QelViewContainer* child) = 0;
    virtual bool removeControl(QelBaseControl* control) = 0;
    // Tag of the control under the point, -1 when none.
    virtual int32_t getControlTagAt(const QelPoint& where, bool deep) = 0;
    virtual bool containsViewContainer(QelViewContainer* child, bool deep) = 0;
    virtual bool containsControl(QelBaseControl* control, bool deep) = 0;
    // The editor window that made this container; null when there is none.
    virtual QelMasterGraphicalEngine* getEngine() const { return nullptr; }
    // A point of this container's own coordinates in those of the whole window, and back; unchanged while
    // the container is not shown. Pop-ups placed beside a control in another container need both.
    virtual QelPoint localToWindow(const QelPoint& where) { return where; }
    virtual QelPoint windowToLocal(const QelPoint& where) { return where; }
};
