// Test helper: an image surface to draw on and straight RGBA reads of its pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace vt_test {

// These are straight, un-premultiplied channel values, each in 0..255.
struct Rgba {
    int r, g, b, a;
};

class ImageSurface {
public:
    ImageSurface(int width, int height) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    ~ImageSurface() { cairo_surface_destroy(surface); }
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    cairo_surface_t* get() const { return surface; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }

    Rgba pixel(int x, int y) const
    {
        // Flushing makes pending cairo drawing reach the image data before it is read.
        cairo_surface_flush(surface);
        uint32_t word;
        // Copying the word with memcpy reads it without assuming the address is aligned for
        // uint32_t.
        std::memcpy(&word, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4,
                    4);
        const int a = (word >> 24) & 0xFF;
        // Cairo stores premultiplied colour, so each channel is scaled back with rounding: c = 64
        // and a = 128 give (16320 + 64) / 128 = 128. A zero alpha gives 0, which avoids dividing
        // by zero.
        auto straight = [a](int c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
        return {straight((word >> 16) & 0xFF), straight((word >> 8) & 0xFF), straight(word & 0xFF), a};
    }
    // Columns that hold any pixel with alpha above the threshold, as [first, last]; -1 when none.
    void inkColumns(int& first, int& last, int alphaThreshold = 40) const
    {
        first = last = -1;
        // The scan goes column by column and stops at a column's first pixel above the threshold,
        // since one such pixel is enough to mark that column.
        for (int x = 0; x < width(); ++x)
            for (int y = 0; y < height(); ++y)
                if (pixel(x, y).a > alphaThreshold) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
    }
    // The surface counts as blank only when every pixel has zero alpha; a faint pixel also counts
    // as drawn.
    bool isBlank() const
    {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (pixel(x, y).a != 0)
                    return false;
        return true;
    }

private:
    cairo_surface_t* surface;
};

} // namespace vt_test
