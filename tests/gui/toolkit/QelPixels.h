// Test helper: reads pixels of a QelBitmap through its pixel access.
#pragma once

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelBitmapPixelAcces.h"

#include <cstdint>

namespace vt_test {

inline QelColor pixelOf(QelBitmap* bitmap, uint32_t x, uint32_t y)
{
    QelColor color(0, 0, 0, 0);
    QelBitmapPixelAcces* access = bitmap->createPixelAccess();
    if (access && access->setPosition(x, y))
        access->getColor(&color);
    if (access)
        access->forget();
    return color;
}

// Columns [first, last] holding a pixel more opaque than the threshold; -1 when none.
inline void inkColumns(QelBitmap* bitmap, uint32_t width, uint32_t height, int& first, int& last)
{
    first = last = -1;
    QelBitmapPixelAcces* access = bitmap->createPixelAccess();
    if (!access)
        return;
    for (uint32_t x = 0; x < width; ++x)
        for (uint32_t y = 0; y < height; ++y) {
            QelColor c;
            access->setPosition(x, y);
            access->getColor(&c);
            if (c.alpha > 40) {
                if (first < 0)
                    first = static_cast<int>(x);
                last = static_cast<int>(x);
                break;
            }
        }
    access->forget();
}

} // namespace vt_test
