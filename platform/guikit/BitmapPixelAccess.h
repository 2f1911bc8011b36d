// Cursor over the pixels of a kit bitmap in straight (not premultiplied) RGBA, rows top to bottom.
#pragma once

#include "platform/guikit/Color.h"
#include "platform/guikit/ReferenceCounted.h"

#include <cstddef>
#include <cstdint>

namespace Kelvorn::guikit {

class Bitmap;

// Holds a reference to its bitmap; writes reach the pixels at once (the surface is marked dirty when the
// access goes away). One pixel access per bitmap at a time.
class BitmapPixelAccess : public ReferenceCounted {
public:
    // Null when the bitmap has no pixels.
    static BitmapPixelAccess* create(Bitmap* bitmap);

    bool setPosition(uint32_t x, uint32_t y);
    bool next();
    bool previous();
    uint32_t getX() const { return x; }
    uint32_t getY() const { return y; }
    uint32_t getPixelWidth() const { return width; }
    uint32_t getPixelHeight() const { return height; }
    Color getColor() const;
    void setColor(const Color& color);

protected:
    ~BitmapPixelAccess() override;

private:
    BitmapPixelAccess(Bitmap* bitmap, uint8_t* data, uint32_t width, uint32_t height, int32_t stride, bool hasAlpha);
    uint8_t* pixel() const { return data + static_cast<size_t>(y) * static_cast<size_t>(stride) + x * 4u; }

    Bitmap* bitmap;
    uint8_t* data;
    uint32_t width;
    uint32_t height;
    int32_t stride;
    bool hasAlpha;
    uint32_t x = 0;
    uint32_t y = 0;
};

} // namespace Kelvorn::guikit
