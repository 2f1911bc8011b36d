// Filmstrip display: one frame per value step (lamps, read-out digits, indicators); frames stacked vertically.
#pragma once

#include "gui/controls/QelMeterControl.h"

class QelMovieMeter : public QelMeterControl {
public:
    // Each frame is as high as the rectangle.
    QelMovieMeter(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t frameCount);

    // Limits the value; an unchanged value does nothing; otherwise picks the frame (truncated) and redraws.
    void setValue(double value) override;
    void draw(QelDrawContext* context) override;
    // Exchanging: the old bitmap is forgotten, the new one remembered.
    void setBitmap(QelBitmap* bitmap) override;

    int32_t getFrameCount() const { return frameCount; }
    int32_t getFrame() const { return frame; }

protected:
    int32_t frameCount;
    int32_t frame = 0;
};
