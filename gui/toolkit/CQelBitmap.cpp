// Lazy decoding of an embedded image into the kit bitmap.
#include "gui/toolkit/CQelBitmap.h"

#include "gui/resources/BitmapResources.h"

namespace Kelvorn {

CQelBitmap::CQelBitmap(int32_t id) : resourceId(id) {}

void CQelBitmap::load()
{
    // Later calls return here at once, so the decode below runs at most once per object, even when
    // it failed.
    if (loaded)
        return;
    loaded = true; // one attempt only, whatever its outcome
    uint32_t size = 0;
    const uint8_t* bytes = getBitmapResource(resourceId, &size);
    // A null resource pointer skips the PNG decode, and a failed decode also gives null, so both
    // cases fall through to the blank image.
    guikit::PlatformBitmapPtr pixels = bytes ? guikit::PlatformBitmap::createFromPng(bytes, size) : nullptr;
    if (!pixels)
        pixels = guikit::PlatformBitmap::createBlank(kBlankWidth, kBlankHeight);
    // If even the blank image cannot be made, no platform bitmap is added, and later calls do not
    // try again.
    if (!pixels)
        return;
    // The scale factor is set before the bitmap is moved into the base class, so it is already set
    // when the base first uses it.
    pixels->setScaleFactor(kScaleFactor);
    addPlatformBitmap(std::move(pixels));
}

void CQelBitmap::draw(guikit::DrawContext& context, const guikit::Rect& dest, const guikit::Point& offset, float alpha)
{
    // Decoding first means the base draw already has the platform bitmap on the very first call.
    load();
    guikit::Bitmap::draw(context, dest, offset, alpha);
}

double CQelBitmap::getWidth()
{
    load();
    return guikit::Bitmap::getWidth();
}

double CQelBitmap::getHeight()
{
    load();
    return guikit::Bitmap::getHeight();
}

} // namespace Kelvorn
