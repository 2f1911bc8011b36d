// Kit control view that hosts a self-drawing QelBaseControl: draws it through QelDrawContext and passes
// it mouse and wheel events with the button bits masked.
#pragma once

#include "gui/engine/QelEngineView.h"
#include "gui/toolkit/CQelDrawContextWrapper.h"
#include "platform/guikit/Control.h"

namespace Kelvorn {

class CQelBaseControlWrapper : public guikit::Control,
                               public CQelDrawContextWrapper<QelDrawContext>,
                               public QelEngineView {
public:
    // Links both ways with the control, which it owns from now on; the pen starts at the rectangle's corner.
    CQelBaseControlWrapper(QelBaseControl* control, guikit::ControlListener* listener);

    // Kit side.
    void draw(guikit::DrawContext& context) override;
    guikit::MouseResult onMouseDown(guikit::Point& where, const int32_t& buttons) override;
    guikit::MouseResult onMouseUp(guikit::Point& where, const int32_t& buttons) override;
    guikit::MouseResult onMouseMoved(guikit::Point& where, const int32_t& buttons) override;
    guikit::MouseResult onMouseEntered(guikit::Point& where, const int32_t& buttons) override;
    guikit::MouseResult onMouseExited(guikit::Point& where, const int32_t& buttons) override;
    bool onWheel(const guikit::Point& where, const float& distance, const int32_t& buttons) override;

    // Engine side.
    void invalidate() override;
    void valueChanged() override;
    void setTooltip(const char* text) override;
    void setBackColor(const QelColor& color) override;
    void setValue(double value) override;
    void setViewSize(const QelRect& rect) override;
    bool isAttached() override;
    QelOffscreenContext* createOffscreenContext(double width, double height) override;
    void setTag(int32_t tag) override;
    int32_t getTag() override;

protected:
    // Clears the control's link to this view, deletes the control, then the kit control goes.
    ~CQelBaseControlWrapper() override;

private:
    using Handler = int32_t (QelBaseControl::*)(QelPoint&, int32_t&);
    guikit::MouseResult forward(Handler handler, const guikit::Point& where, int32_t buttons);
};

} // namespace Kelvorn
