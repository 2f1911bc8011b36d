// The embedded PNG images, addressed by resource id.
#pragma once

#include <cstdint>

// The PNG bytes of the image and their count in *size; null and 0 for an id without an image. The bytes
// are read-only data of the library, valid for its whole life. size may be null.
const uint8_t* getBitmapResource(int32_t resourceId, uint32_t* size);
