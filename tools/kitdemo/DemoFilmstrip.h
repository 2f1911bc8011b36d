// Demo control: shows one frame of a vertical filmstrip picked by its value; click, drag and wheel set it.
#pragma once

#include "gui/controls/QelBaseControl.h"

namespace Kelvorn::kitdemo {

class DemoFilmstrip : public QelBaseControl {
public:
    DemoFilmstrip(const QelRect& rect, int32_t tag, QelBitmap* strip, int32_t frameCount);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    int32_t getFrameIndex() const;

private:
    // The value from the pointer's height over the control: top 1, bottom 0.
    void followPointer(const QelPoint& where);

    int32_t frameCount;
    bool dragging = false;
};

} // namespace Kelvorn::kitdemo
