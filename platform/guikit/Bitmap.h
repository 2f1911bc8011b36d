// Kit bitmap: reference-counted image drawn at its natural size, with a source offset and an opacity.
#pragma once

#include "platform/guikit/Geometry.h"
#include "platform/guikit/PlatformBitmap.h"
#include "platform/guikit/ReferenceCounted.h"

#include <vector>

namespace Kelvorn::guikit {

class DrawContext;

// Sizes are in unscaled pixels: the platform bitmap's pixels divided by its scale factor.
// Subclasses may load their pixels lazily by overriding the three virtual operations.
class Bitmap : public ReferenceCounted {
public:
    Bitmap() = default;
    explicit Bitmap(PlatformBitmapPtr platformBitmap);

    // Draws the part of the image that starts at `offset` into `dest`, unscaled (no stretching): only
    // pixels inside that source rectangle are sampled, so neighbouring filmstrip frames never bleed in
    // when the context is zoomed. Nothing happens without a platform bitmap.
    virtual void draw(DrawContext& context, const Rect& dest, const Point& offset = {}, float alpha = 1.0f);
    virtual double getWidth();
    virtual double getHeight();

    void addPlatformBitmap(PlatformBitmapPtr platformBitmap);
    // The first platform bitmap, or null.
    PlatformBitmap* getPlatformBitmap() const;

protected:
    ~Bitmap() override = default;

private:
    std::vector<PlatformBitmapPtr> platformBitmaps;
};

} // namespace Kelvorn::guikit
