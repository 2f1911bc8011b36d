// QelViewContainer on a kit container: where a control gets its kit view, made by the control factory.
#pragma once

#include "gui/engine/QelViewContainer.h"

class QelMasterGraphicalEngine;

namespace Kelvorn {

namespace guikit {
class ControlListener;
class View;
class ViewContainer;
} // namespace guikit

class CQelViewContainerWrapper : public QelViewContainer {
public:
    // Does not own `view`: the kit tree owns it once added; the wrapper may be deleted at any time.
    CQelViewContainerWrapper(QelMasterGraphicalEngine* engine, guikit::ViewContainer* view,
                             guikit::ControlListener* listener, bool frameLevel = false);

    void setViewSize(const QelRect& rect) override;
    void setBackgroundBitmap(QelBitmap* bitmap) override;
    void setBackgroundBitmapId(int32_t resourceId) override;
    void setBackgroundColor(const QelColor& color) override;
    void setAlphaValue(float alpha) override;
    void setMouseEnabled(bool enabled) override;
    void setMouseableArea(const QelRect& rect) override;
    bool isAttached() override;
    void setContinuousRedraw(bool on) override;
    bool addViewContainer(QelViewContainer* child) override;
    bool addControl(QelBaseControl* control) override;
    bool removeViewContainer(QelViewContainer* child) override;
    bool removeControl(QelBaseControl* control) override;
    int32_t getControlTagAt(const QelPoint& where, bool deep) override;
    bool containsViewContainer(QelViewContainer* child, bool deep) override;
    bool containsControl(QelBaseControl* control, bool deep) override;
    QelMasterGraphicalEngine* getEngine() const override { return engine; }
    QelPoint localToWindow(const QelPoint& where) override;
    QelPoint windowToLocal(const QelPoint& where) override;

    bool isFrameLevel() const { return frameLevel; }
    guikit::ViewContainer* getView() const { return view; }
    guikit::ControlListener* getListener() const { return listener; }

    // The kit view of a control that has one (kinds 1 to 13 with an engine view), else null.
    static guikit::View* kitViewOf(QelBaseControl* control);

private:
    // Makes, links, configures and adds the kit view of a control that has none yet.
    void createControlView(QelBaseControl* control);

    QelMasterGraphicalEngine* engine;
    bool frameLevel;
    guikit::ViewContainer* view;
    guikit::ControlListener* listener;
};

} // namespace Kelvorn
