// Kit offscreen context: an ARGB32 image surface shared with the bitmap that shows it.
#include "platform/guikit/OffscreenContext.h"

#include "platform/guikit/Bitmap.h"

#include <cairo.h>

#include <cmath>

namespace Kelvorn::guikit {

OffscreenContext* OffscreenContext::create(double width, double height, double scaleFactor)
{
    // The negated comparisons also reject NaN sizes.
    if (!(width >= 1.0) || !(height >= 1.0))
        return nullptr;
    // A zero or negative factor is treated as 1.
    const double factor = scaleFactor > 0.0 ? scaleFactor : 1.0;
    // Pixel sizes round up, for example 10.2 times 1.5 is 15.3, which gives 16 pixels.
    const auto pixelsWide = static_cast<int>(std::ceil(width * factor));
    const auto pixelsHigh = static_cast<int>(std::ceil(height * factor));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    auto* context = new OffscreenContext(image, width, height, factor);
    cairo_surface_destroy(image); // the context and its bitmap hold their own references
    return context;
}

OffscreenContext::OffscreenContext(cairo_surface_t* image, double w, double h, double factor)
    : DrawContext(image, factor), width(w), height(h)
{
    // The bitmap gets its own surface reference, so the pixels stay valid for it even after the
    // context is gone.
    bitmap = new Bitmap(std::make_shared<PlatformBitmap>(cairo_surface_reference(image), factor));
    setDrawMode(kAntiAliasing);
}

OffscreenContext::~OffscreenContext()
{
    // Only the context's reference to the bitmap is dropped; anyone who remembered the bitmap
    // keeps it.
    bitmap->forget();
}

void OffscreenContext::copyTo(DrawContext& dest, const Rect& destRect)
{
    // Flushing makes pending drawing reach the pixels before the bitmap reads them.
    cairo_surface_flush(getSurface());
    bitmap->draw(dest, destRect, Point{0.0, 0.0}, 1.0f);
}

} // namespace Kelvorn::guikit
