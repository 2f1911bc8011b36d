// Column of five LEDs filling from the bottom; the next LED lights partly (optionally on a fourth-root scale).
#pragma once

#include "gui/controls/QelMeterControl.h"

// The bitmap is twice the control's height: all LEDs off above, all lit below.
class QelLEDsMeter : public QelMeterControl {
public:
    QelLEDsMeter(const QelRect& rect, int32_t tag, QelBitmap* bitmap);

    // Limits the value, splits it into lit LEDs and the next LED's brightness, redraws; ignores the edit flag.
    void setValue(double value) override;
    void draw(QelDrawContext* context) override;

    void setFourthRootScale() { fourthRoot = true; }
    int32_t getLedCount() const { return ledCount; }
    int32_t getLitCount() const { return litCount; }
    double getPartial() const { return partial; }

protected:
    int32_t ledCount = 5;
    int32_t litCount = 0;
    double partial = 0.0; // 0..1, brightness of the LED above the lit ones
    bool fourthRoot = false;
};
