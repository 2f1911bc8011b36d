// Common base of the preset strip's owner-drawn controls: pressed and hover looks and the click flash.
#pragma once

#include "gui/controls/QelCustomControl.h"

class QelDrawContext;

// Kind 13, no bitmap, custom default 0.5. Every mouse slot returns handled unless a member says otherwise.
class PresetBarBasicControl : public QelCustomControl {
public:
    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    // A click and the mouse leaving set the flash countdown; the strip's idle counts it down per tick.
    static constexpr int32_t kFlashTicks = 30;

    PresetBarBasicControl(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // Pressed look, a flash countdown, the change reported; redrawn before and after the report.
    void flash();

    bool pressed = false;
    bool hover = false;
    int32_t flashCountdown = 0;
    // The control's rectangle inset by 4 pixels on each side, normalised.
    QelRect innerRect;

protected:
    void updateInnerRect();
    // Mouse-down of the name, A/B and A/B copy controls: the left button toggles the value and flashes;
    // any other button is not handled.
    int32_t toggleOnMouseDown(QelButtonState buttons);
};

// Common first drawing step of the strip's buttons: the rounded highlight while hovered.
void drawPresetBarButtonBase(PresetBarBasicControl* control, QelDrawContext* context);
