// Paints one embedded image by resource id.
#pragma once

#include "tools/artgen/Canvas.h"

#include <cstdint>

namespace artgen {

// False for an id that is not one of the embedded images.
bool paintArtwork(int32_t id, Canvas& canvas);

} // namespace artgen
