// Nudge button: reports its press and its release, keeps the press time for the editor's auto-repeat.
#pragma once

#include "gui/controls/QelKickButton.h"

namespace Kelvorn {
class TickClock;
}

class QelKickButton_v2 : public QelKickButton {
public:
    // The value a wheel notch reports: a full press, so that the owner steps exactly once per notch.
    static constexpr double kWheelStepValue = 1.0;

    QelKickButton_v2(const QelRect& rect, int32_t tag, QelBitmap* bitmap);

    void draw(QelDrawContext* context) override;
    // Exchanging: the old bitmap is forgotten, the new one remembered.
    void setBitmap(QelBitmap* bitmap) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    // Its highlight never changes under the mouse.
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    double getSpeedFactor() { return speedFactor; }

    // The clock of pressTime; the editor passes the one its idle reads. Null: the system's tick count.
    void setTickClock(const Kelvorn::TickClock* clock);

    // The editor's auto-repeat reads the press and writes the repeat time and the Shift state.
    uint32_t getPressTime() const { return pressTime; }
    uint32_t getLastRepeatTime() const { return lastRepeatTime; }
    void setLastRepeatTime(uint32_t tick) { lastRepeatTime = tick; }
    bool isShiftHeld() const { return shiftHeld; }
    void setShiftHeld(bool held) { shiftHeld = held; }

protected:
    double speedFactor = 1.0;
    bool shiftHeld = false;
    uint32_t pressTime;      // ms tick count of the last press
    uint32_t lastRepeatTime; // ms tick count of the last auto-repeat
    const Kelvorn::TickClock* tickClock;
};
