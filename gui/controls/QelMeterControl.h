// Mouse side of the meters: a left click reports the current value, nothing else is handled.
#pragma once

#include "gui/controls/QelCustomControl.h"

class QelMeterControl : public QelCustomControl {
public:
    QelMeterControl(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
        : QelCustomControl(rect, tag, bitmap, kQelKindCustom)
    {
        // Meters start at 0 so the first drawn state matches an empty reading.
        value = 0.0;
    }

    int32_t onMouseDown(QelPoint&, QelButtonState& buttons) override
    {
        // A left click only re-reports the current value; any other button still returns handled,
        // so the click is consumed either way.
        if ((buttons & kQelLeftButton) != 0)
            notifyValueChanged();
        return kQelMouseHandled;
    }
    // The remaining mouse handlers decline every event, so the meter keeps no press or hover
    // state.
    int32_t onMouseMoved(QelPoint&, QelButtonState&) override { return kQelMouseNotHandled; }
    int32_t onMouseUp(QelPoint&, QelButtonState&) override { return kQelMouseNotHandled; }
    int32_t onMouseEntered(QelPoint&, QelButtonState&) override { return kQelMouseNotHandled; }
    int32_t onMouseExited(QelPoint&, QelButtonState&) override { return kQelMouseNotHandled; }
};
