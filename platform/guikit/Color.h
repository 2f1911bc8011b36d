// Kit colour: straight (not premultiplied) red, green, blue, alpha bytes; 255 alpha is opaque.
#pragma once

#include <cstdint>

namespace Kelvorn::guikit {

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    bool operator==(const Color&) const = default;
};

} // namespace Kelvorn::guikit
