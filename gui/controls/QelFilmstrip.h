// Frame geometry of a filmstrip bitmap: frames run down the first column, then down the next.
#pragma once

#include "gui/engine/QelPoint.h"

#include <cstdint>

class QelBitmap;

struct QelFilmstrip {
    int32_t frameCount = 0;
    int32_t rows = 1;       // frames per column, at least 1
    int32_t frameWidth = 0; // pixels of one frame, unscaled
    int32_t frameHeight = 0;

    // Layout of frameCount frames in `columns` columns of the bitmap. Fewer than 1 column counts as one,
    // so no count divides by zero; without a bitmap or frames a frame is the fallback size (the control's).
    static QelFilmstrip layout(QelBitmap* bitmap, int32_t frameCount, int32_t columns, int32_t fallbackWidth,
                               int32_t fallbackHeight);

    // Source offset of frame i: column i / rows, row i % rows. (0,0) for a negative frame or no frame height.
    QelPoint offsetOf(int32_t frame) const;
    // The frame a value shows: trunc((frameCount - 1) x value + 0.5), the value first limited to 0..1.
    int32_t frameOf(double value) const;
};
