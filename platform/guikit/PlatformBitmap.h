// Decoded pixels of a kit bitmap: a cairo image surface with the scale factor it is drawn at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace Kelvorn::guikit {

class PlatformBitmap {
public:
    // Takes over one reference to an image surface (ARGB32 or RGB24).
    explicit PlatformBitmap(cairo_surface_t* imageSurface, double scaleFactor = 1.0);
    ~PlatformBitmap();
    PlatformBitmap(const PlatformBitmap&) = delete;
    PlatformBitmap& operator=(const PlatformBitmap&) = delete;

    // Null when the bytes are not a PNG that cairo can read.
    static std::shared_ptr<PlatformBitmap> createFromPng(const uint8_t* data, size_t size);
    // Fully transparent ARGB32 pixels.
    static std::shared_ptr<PlatformBitmap> createBlank(int32_t widthPixels, int32_t heightPixels);

    int32_t getPixelWidth() const;
    int32_t getPixelHeight() const;
    double getScaleFactor() const { return scaleFactor; }
    void setScaleFactor(double factor) { scaleFactor = factor > 0.0 ? factor : 1.0; }
    cairo_surface_t* getSurface() const { return surface; }

private:
    cairo_surface_t* surface;
    double scaleFactor;
};

using PlatformBitmapPtr = std::shared_ptr<PlatformBitmap>;

} // namespace Kelvorn::guikit
