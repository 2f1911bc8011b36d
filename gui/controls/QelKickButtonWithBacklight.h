// Momentary hot spot: reports press and release, lights a rounded highlight under the mouse, bitmap optional.
#pragma once

#include "gui/controls/QelKickButton.h"

class QelKickButtonWithBacklight : public QelKickButton {
public:
    QelKickButtonWithBacklight(const QelRect& rect, int32_t tag);

    void draw(QelDrawContext* context) override;
    // Exchanging: the old bitmap is forgotten, the new one remembered.
    void setBitmap(QelBitmap* bitmap) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    double getSpeedFactor() { return speedFactor; }
    void setHoverBacklight() { backlightEnabled = true; }
    bool isShiftHeld() const { return shiftHeld; }

protected:
    double speedFactor = 1.0;
    bool shiftHeld = false;
    bool backlightEnabled = true;
};
