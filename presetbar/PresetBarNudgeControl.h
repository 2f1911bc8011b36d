// Previous / next arrows of the preset strip: the left half reports 0.0, the right half 1.0.
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class PresetBarNudgeControl : public PresetBarBasicControl {
public:
    static constexpr int32_t kArrowPoints = 8;

    PresetBarNudgeControl(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button or double click: 0.0 in the left half, 1.0 in the right one; reported also outside both.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    bool leftPressed = false;
    bool rightPressed = false;
    bool leftHover = false;
    bool rightHover = false;
    QelRect leftHalf, rightHalf, leftArrowBox, rightArrowBox;
    QelPoint leftArrow[kArrowPoints];
    QelPoint rightArrow[kArrowPoints];

protected:
    // The hit halves (and what else the geometry needs) for the current rectangle.
    virtual void placeGeometry();
    void updateHover(const QelPoint& where);
};
