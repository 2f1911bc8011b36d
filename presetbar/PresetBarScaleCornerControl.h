// The zoom grip in the bottom-right corner of the product area; the strip's idle runs the drag.
#pragma once

#include "presetbar/PresetBarScaleMenuButton.h"

class PresetBarScaleCornerControl : public PresetBarScaleMenuButton {
public:
    using PresetBarScaleMenuButton::PresetBarScaleMenuButton;

    void draw(QelDrawContext* context) override;
    // The press, moves and release are only taken: the strip's idle follows the mouse.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;
};
