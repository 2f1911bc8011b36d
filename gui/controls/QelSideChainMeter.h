// One line of the side-chain level meter: rises at once, falls by at most the full scale per second.
#pragma once

#include "gui/controls/QelCustomControl.h"

namespace Kelvorn {
class TickClock;
}

class QelSideChainMeter : public QelCustomControl {
public:
    static constexpr double kMinimumWidth = 3.0; // pixels

    QelSideChainMeter(const QelRect& rect, int32_t tag);

    // A level 0..1 from the editor's idle; shown as level^0.25 with the fall limited by the elapsed time.
    void setValue(double value) override;
    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // The clock the fall is timed with; null: the system's tick count.
    void setTickClock(const Kelvorn::TickClock* clock);

    bool monitoring = false; // the level line is orange while the side chain is monitored

protected:
    QelPoint lineStart;
    uint32_t lastTick = 0; // ms
    const Kelvorn::TickClock* tickClock;
};
