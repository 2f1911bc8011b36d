// Momentary button drawn from a three-frame strip (normal, hovered, pressed); reports 1.0 on a press.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelKickButton : public QelBaseControl {
public:
    QelKickButton(const QelRect& rect, int32_t tag, QelBitmap* bitmap);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    bool isPressed() const { return pressed; }
    bool isHovered() const { return hover; }
    int32_t getFrameHeight() const { return frameHeight; }

protected:
    // The speed factor of the repeating buttons while Ctrl is held: a large step.
    static constexpr double kControlSpeedFactor = 100.0;

    // Frame 0 normal, 1 hovered, 2 pressed, each frameHeight pixels high.
    void drawFrame(QelDrawContext* context, int32_t frame);

    // The repeating buttons (nudge and hot spot) keep a speed factor and the Shift key with each press and
    // wheel notch, and report their release too. controlSpeed: the speed factor while Ctrl is held.
    int32_t repeatPress(QelButtonState buttons, double& speedFactor, bool& shiftHeld, double controlSpeed);
    int32_t repeatRelease(bool& shiftHeld);
    // Reports wheelValue, then returns to 0.0 silently; the turn's direction is not used.
    void repeatWheel(QelButtonState buttons, double& speedFactor, bool& shiftHeld, double wheelValue);

    int32_t frameHeight;
    bool hover = false;
    bool pressed = false;
};
