// Two-state button drawn from a two-frame bitmap (off above, on below); a click or a wheel turn toggles it.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelOnOffButton : public QelBaseControl {
public:
    QelOnOffButton(const QelRect& rect, int32_t tag, QelBitmap* bitmap);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;
};

// The toggle and wheel of both on/off buttons, and their two-frame image.
namespace QelOnOffBehaviour {
// Left press: flips the value (stored directly), reports it and redraws; 3, or 2 without the left button.
int32_t toggle(QelBaseControl& control, double& value, QelButtonState buttons);
// On turns off above +0.1, off turns on below -0.1; the value is reported whether it changed or not.
void wheel(QelBaseControl& control, double& value, float distance);
// The off or on half of the bitmap into the rectangle.
void drawTwoFrame(QelDrawContext* context, QelBitmap* bitmap, const QelRect& rect, double value);
} // namespace QelOnOffBehaviour
