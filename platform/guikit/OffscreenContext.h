// Kit offscreen context: a draw context over an image surface of its own, readable as a bitmap.
#pragma once

#include "platform/guikit/DrawContext.h"

namespace Kelvorn::guikit {

class Bitmap;

class OffscreenContext : public DrawContext {
public:
    // width and height in unscaled pixels; null when either is below 1.0. Starts anti-aliased and
    // fully transparent.
    static OffscreenContext* create(double width, double height, double scaleFactor = 1.0);

    // The bitmap that shows this context's pixels (shares them); owned by the context, valid while it lives.
    Bitmap* getBitmap() const { return bitmap; }
    double getWidth() const { return width; }
    double getHeight() const { return height; }
    // Draws the whole offscreen image into destRect of dest, opaque, from its top-left corner.
    void copyTo(DrawContext& dest, const Rect& destRect);

    ~OffscreenContext() override;

private:
    OffscreenContext(cairo_surface_t* image, double width, double height, double scaleFactor);

    Bitmap* bitmap;
    double width;
    double height;
};

} // namespace Kelvorn::guikit
