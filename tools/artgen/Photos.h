// Designer photos: neutral generated portraits and the maker's monogram, no real person.
#pragma once

#include "tools/artgen/Canvas.h"

#include <cstdint>

namespace artgen {

void paintDesignerPhoto(Canvas& canvas, int32_t id);

} // namespace artgen
