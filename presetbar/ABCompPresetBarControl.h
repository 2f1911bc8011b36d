// A/B switch of the preset strip: "A/B" with the active setup's letter lit (value 0.0 A, 1.0 B).
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class ABCompPresetBarControl : public PresetBarBasicControl {
public:
    ABCompPresetBarControl(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button toggles; other buttons are not handled.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    QelRect box, aRect, slashRect, bRect;

private:
    void placeGeometry();
};

// The 52 x 18 box centred on the control that the A/B and A/B copy controls draw in.
QelRect abControlBox(const QelRect& controlRect);
