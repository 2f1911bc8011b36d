// Kit bitmap drawing: one source rectangle of the image, unscaled, clipped to the destination.
#include "platform/guikit/Bitmap.h"

#include "platform/guikit/DrawContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace Kelvorn::guikit {

Bitmap::Bitmap(PlatformBitmapPtr platformBitmap)
{
    addPlatformBitmap(std::move(platformBitmap));
}

void Bitmap::addPlatformBitmap(PlatformBitmapPtr platformBitmap)
{
    // Null platform bitmaps are never stored, so the list holds only real bitmaps.
    if (platformBitmap)
        platformBitmaps.push_back(std::move(platformBitmap));
}

PlatformBitmap* Bitmap::getPlatformBitmap() const
{
    // Only the first platform bitmap is used for size and drawing.
    return platformBitmaps.empty() ? nullptr : platformBitmaps.front().get();
}

double Bitmap::getWidth()
{
    const PlatformBitmap* pb = getPlatformBitmap();
    // For example, 200 pixels at scale factor 2 gives a width of 100.
    return pb ? pb->getPixelWidth() / pb->getScaleFactor() : 0.0;
}

double Bitmap::getHeight()
{
    const PlatformBitmap* pb = getPlatformBitmap();
    return pb ? pb->getPixelHeight() / pb->getScaleFactor() : 0.0;
}

void Bitmap::draw(DrawContext& context, const Rect& destRect, const Point& offset, float alpha)
{
    const PlatformBitmap* pb = getPlatformBitmap();
    const Rect dest = destRect.normalized();
    // Empty destinations and zero or negative alpha draw nothing.
    if (!pb || dest.width() <= 0.0 || dest.height() <= 0.0 || alpha <= 0.0f)
        return;
    const double factor = pb->getScaleFactor();
    // The source rectangle in image pixels, limited to the image.
    const double x0 = std::max(0.0, std::round(offset.x * factor));
    const double y0 = std::max(0.0, std::round(offset.y * factor));
    const double x1 = std::min<double>(pb->getPixelWidth(), std::round((offset.x + dest.width()) * factor));
    const double y1 = std::min<double>(pb->getPixelHeight(), std::round((offset.y + dest.height()) * factor));
    if (x1 <= x0 || y1 <= y0)
        return;

    // A sub-surface padded at its edges samples nothing outside the chosen frame, whatever the zoom.
    cairo_surface_t* frame = cairo_surface_create_for_rectangle(pb->getSurface(), x0, y0, x1 - x0, y1 - y0);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(frame);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    // This is where source pixel x0 lands in user space. With a negative offset, x0 is clamped to
    // 0 and the image moves right: offset.x = -10 at factor 1 puts it at dest.left + 10.
    const double originX = dest.left + (x0 / factor - offset.x);
    const double originY = dest.top + (y0 / factor - offset.y);
    cairo_matrix_t matrix;
    // Pattern space is the sub-surface's pixels. User point (originX, originY) maps to its pixel 0
    // and then advances by factor per user unit.
    cairo_matrix_init_scale(&matrix, factor, factor);
    cairo_matrix_translate(&matrix, -originX, -originY);
    cairo_pattern_set_matrix(pattern, &matrix);

    cairo_t* cr = context.getCairo();
    cairo_save(cr);
    // Two clips are needed. Padding repeats edge pixels, so painting is limited to the frame's own
    // extent and also to the destination.
    cairo_rectangle(cr, originX, originY, (x1 - x0) / factor, (y1 - y0) / factor);
    cairo_clip(cr);
    cairo_rectangle(cr, dest.left, dest.top, dest.width(), dest.height());
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    // Alpha is capped at 1 and scaled by the context's global alpha.
    cairo_paint_with_alpha(cr, std::min(1.0f, alpha) * context.getGlobalAlpha());
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(frame);
}

} // namespace Kelvorn::guikit
