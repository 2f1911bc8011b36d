// Resource table lookup over the embedded images.
#include "gui/resources/BitmapResources.h"

#include "gui/resources/EmbeddedImage.h"

#include <algorithm>

const uint8_t* getBitmapResource(int32_t resourceId, uint32_t* size)
{
    const QelEmbeddedImage* first = kEmbeddedImages;
    const QelEmbeddedImage* last = kEmbeddedImages + kEmbeddedImageCount;
    // Binary search that relies on kEmbeddedImages being sorted by id. It yields the first entry
    // whose id is not below resourceId, so a missing id lands on the next larger entry or on last;
    // hence the check below.
    const QelEmbeddedImage* found = std::lower_bound(
        first, last, resourceId, [](const QelEmbeddedImage& image, int32_t id) { return image.id < id; });
    const bool exists = found != last && found->id == resourceId;
    if (size)
        *size = exists ? static_cast<uint32_t>(found->end - found->begin) : 0u;
    return exists ? found->begin : nullptr;
}
