// Filmstrip frame layout and frame selection, safe for empty strips.
#include "gui/controls/QelFilmstrip.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/engine/QelBitmap.h"

#include <cmath>

QelFilmstrip QelFilmstrip::layout(QelBitmap* bitmap, int32_t frameCount, int32_t columns, int32_t fallbackWidth,
                                  int32_t fallbackHeight)
{
    QelFilmstrip strip;
    strip.frameCount = frameCount > 0 ? frameCount : 0;
    const int32_t usedColumns = columns > 0 ? columns : 1;
    // Rows per column round the quotient up: 360 frames in 19 columns give 360 / 19 = 18.95, ceil
    // 19 rows. No frames give 0, which is raised to 1 so offsetOf's division and modulo stay
    // defined.
    strip.rows = static_cast<int32_t>(std::ceil(static_cast<double>(strip.frameCount) / usedColumns) + 0.5);
    if (strip.rows < 1)
        strip.rows = 1;
    if (bitmap != nullptr && strip.frameCount != 0) {
        // Each frame's size is the bitmap's size divided by rows and columns, rounded to the
        // nearest pixel.
        strip.frameHeight = static_cast<int32_t>(bitmap->getHeight() / strip.rows + 0.5);
        strip.frameWidth = static_cast<int32_t>(bitmap->getWidth() / usedColumns + 0.5);
    } else {
        strip.frameHeight = fallbackHeight;
        strip.frameWidth = fallbackWidth;
    }
    return strip;
}

QelPoint QelFilmstrip::offsetOf(int32_t frame) const
{
    if (frame < 0 || frameHeight == 0)
        return {0.0, 0.0};
    // With 19 rows, frame 20 sits in column 1, row 1, so it reads from (frameWidth, frameHeight).
    return {static_cast<double>((frame / rows) * frameWidth), static_cast<double>((frame % rows) * frameHeight)};
}

int32_t QelFilmstrip::frameOf(double value) const
{
    if (frameCount <= 1)
        return 0;
    // With 360 frames, value 0.5 gives trunc(359 x 0.5 + 0.5) = 180.
    return static_cast<int32_t>((frameCount - 1) * qelLimitUnit(value) + 0.5);
}
