// Cursor over the pixels of one bitmap, four bytes per pixel, rows from top to bottom.
#pragma once

#include "gui/engine/QelColor.h"

#include <cstdint>

class QelBitmapPixelAcces {
public:
    virtual ~QelBitmapPixelAcces() = default;
    virtual void remember() = 0;
    virtual void forget() = 0;
    // False (cursor unchanged) when x or y lies beyond the last column or row.
    virtual bool setPosition(uint32_t x, uint32_t y) = 0;
    // One pixel right, wrapping to the next row; false at the last pixel.
    virtual bool next() = 0;
    // One pixel left, wrapping to the row above; false at the first pixel.
    virtual bool previous() = 0;
    virtual uint32_t getX() = 0;
    virtual void getColor(QelColor* color) = 0;
    virtual void setColor(const QelColor& color) = 0;
};
