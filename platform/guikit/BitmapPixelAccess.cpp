// Straight-RGBA pixel cursor over a cairo image surface (which stores premultiplied native-endian words).
#include "platform/guikit/BitmapPixelAccess.h"

#include "platform/guikit/Bitmap.h"

#include <cairo.h>

#include <cstring>

namespace Kelvorn::guikit {

BitmapPixelAccess* BitmapPixelAccess::create(Bitmap* bitmap)
{
    PlatformBitmap* pb = bitmap ? bitmap->getPlatformBitmap() : nullptr;
    if (!pb)
        return nullptr;
    cairo_surface_t* surface = pb->getSurface();
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return nullptr;
    // Flushing before reading the data makes pending cairo drawing visible in memory. Null is
    // returned for a missing bitmap, a format other than ARGB32 or RGB24, or missing data.
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    if (!data)
        return nullptr;
    return new BitmapPixelAccess(bitmap, data, static_cast<uint32_t>(cairo_image_surface_get_width(surface)),
                                 static_cast<uint32_t>(cairo_image_surface_get_height(surface)),
                                 cairo_image_surface_get_stride(surface), format == CAIRO_FORMAT_ARGB32);
}

BitmapPixelAccess::BitmapPixelAccess(Bitmap* owner, uint8_t* pixels, uint32_t w, uint32_t h, int32_t rowStride,
                                     bool alpha)
    : bitmap(owner), data(pixels), width(w), height(h), stride(rowStride), hasAlpha(alpha)
{
    // Holds a reference for the cursor's whole lifetime. The destructor releases it.
    bitmap->remember();
}

BitmapPixelAccess::~BitmapPixelAccess()
{
    // Tells cairo its pixels were changed directly, so later drawing uses the new values.
    if (PlatformBitmap* pb = bitmap->getPlatformBitmap())
        cairo_surface_mark_dirty(pb->getSurface());
    bitmap->forget();
}

bool BitmapPixelAccess::setPosition(uint32_t column, uint32_t row)
{
    if (column >= width || row >= height)
        return false;
    x = column;
    y = row;
    return true;
}

bool BitmapPixelAccess::next()
{
    // Walks rows left to right and wraps to column 0 of the next row. At the last pixel it returns
    // false and keeps the position.
    if (x + 1 < width) {
        ++x;
        return true;
    }
    if (y + 1 < height) {
        x = 0;
        ++y;
        return true;
    }
    return false;
}

bool BitmapPixelAccess::previous()
{
    if (x > 0) {
        --x;
        return true;
    }
    if (y > 0) {
        // Wraps to the last column of the row above.
        x = width - 1;
        --y;
        return true;
    }
    return false;
}

Color BitmapPixelAccess::getColor() const
{
    uint32_t word;
    std::memcpy(&word, pixel(), 4);
    // RGB24 carries no alpha, so every pixel reads as opaque.
    const uint32_t a = hasAlpha ? (word >> 24) & 0xFF : 255;
    // Undoes premultiplication with rounding. For example, a = 128 and c = 64 gives (16320 + 64) /
    // 128 = 128. Alpha 0 gives black.
    auto straight = [a](uint32_t c) -> uint8_t { return a == 0 ? 0 : static_cast<uint8_t>((c * 255 + a / 2) / a); };
    return {straight((word >> 16) & 0xFF), straight((word >> 8) & 0xFF), straight(word & 0xFF),
            static_cast<uint8_t>(a)};
}

void BitmapPixelAccess::setColor(const Color& color)
{
    const uint32_t a = hasAlpha ? color.alpha : 255;
    // Premultiplies with rounding. For example, red 255 at alpha 128 gives (32640 + 127) / 255 =
    // 128.
    auto premultiplied = [a](uint32_t c) { return (c * a + 127) / 255; };
    // Built as one native-endian word with alpha in the top byte, matching cairo's pixel layout.
    const uint32_t word =
        (a << 24) | (premultiplied(color.red) << 16) | (premultiplied(color.green) << 8) | premultiplied(color.blue);
    std::memcpy(pixel(), &word, 4);
}

} // namespace Kelvorn::guikit
