// Colour of the GUI: red, green, blue, alpha bytes (255 = opaque), in the kit's byte order.
#pragma once

#include <cstdint>

struct QelColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    QelColor() = default;
    QelColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : red(r), green(g), blue(b), alpha(a) {}
    bool operator==(const QelColor&) const = default;
};
