// Image surfaces decoded from PNG bytes through cairo's stream reader.
#include "platform/guikit/PlatformBitmap.h"

#include <cairo.h>

#include <cstring>

namespace Kelvorn::guikit {

namespace {

struct ByteReader {
    const uint8_t* data;
    size_t size;
    size_t position;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<ByteReader*>(closure);
    // Subtracting first keeps the comparison from wrapping, since position never passes size; a
    // request for more bytes than remain fails the whole decode instead of copying past the end of
    // the buffer.
    if (length > reader->size - reader->position)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->position, length);
    reader->position += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// A factor that is zero or negative becomes 1.0, by the same rule as setScaleFactor.
PlatformBitmap::PlatformBitmap(cairo_surface_t* imageSurface, double factor)
    : surface(imageSurface), scaleFactor(factor > 0.0 ? factor : 1.0)
{}

PlatformBitmap::~PlatformBitmap()
{
    // Drops the one surface reference taken over in the constructor; copying is deleted, so only
    // one object releases it.
    cairo_surface_destroy(surface);
}

std::shared_ptr<PlatformBitmap> PlatformBitmap::createFromPng(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    ByteReader reader{data, size, 0};
    // cairo calls readBytes again and again until the PNG is decoded; the reader lives on this
    // stack frame and is used only during this call.
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    // On failure cairo returns an error surface rather than null, and that surface still has to be
    // destroyed.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return std::make_shared<PlatformBitmap>(image);
}

std::shared_ptr<PlatformBitmap> PlatformBitmap::createBlank(int32_t widthPixels, int32_t heightPixels)
{
    // Sizes that are zero or negative are raised to 1, so createBlank(0, -3) gives a 1 by 1
    // surface.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPixels > 0 ? widthPixels : 1,
                                                        heightPixels > 0 ? heightPixels : 1);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return std::make_shared<PlatformBitmap>(image);
}

int32_t PlatformBitmap::getPixelWidth() const
{
    return cairo_image_surface_get_width(surface);
}

int32_t PlatformBitmap::getPixelHeight() const
{
    return cairo_image_surface_get_height(surface);
}

} // namespace Kelvorn::guikit
