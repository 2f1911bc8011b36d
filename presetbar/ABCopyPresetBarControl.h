// A/B copy of the preset strip: an arrow from the source setup's letter to the target's.
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class ABCopyPresetBarControl : public PresetBarBasicControl {
public:
    static constexpr int32_t kArrowPoints = 8;

    ABCopyPresetBarControl(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button toggles; other buttons are not handled.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    // "A" to "B" when set (setup A active).
    bool aToB = true;
    QelRect box;
    QelPoint arrow[kArrowPoints];

private:
    void placeGeometry();
};
