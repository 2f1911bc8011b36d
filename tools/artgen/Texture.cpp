// Graphite brushed texture: fine horizontal streaks that vary slowly along x and fast along y.
#include "tools/artgen/Texture.h"

#include "tools/artgen/Palette.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Mixes both coordinates and the seed into 64 bits, scrambles them with shift-xor and multiply
// steps, and maps the low 24 bits to about -1..1; equal inputs give equal values.
double hashNoise(int64_t x, int64_t y, uint32_t seed)
{
    uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
                 (static_cast<uint64_t>(seed) << 17);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0x7FFFFF) - 1.0;
}

void paintPanelTexture(Canvas& canvas, double originX, double originY, double panelHeight)
{
    cairo_surface_t* surface = canvas.surface();
    // Pixels are written directly, so the surface is flushed before and marked dirty after.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Canvas pixels are twice the unscaled units: an origin of 10.25 starts at absolute pixel 21.
    const auto px0 = static_cast<int64_t>(std::lround(originX * 2));
    const auto py0 = static_cast<int64_t>(std::lround(originY * 2));
    for (int y = 0; y < h; ++y) {
        const int64_t gy = py0 + y;
        // The shade runs over panelHeight * 2 rows (465 by default) from the top to the bottom
        // palette level; only the red component is used, as a grey.
        const double t = std::clamp(gy / (panelHeight * 2.0), 0.0, 1.0);
        const double base = kPanelTop.r + (kPanelBottom.r - kPanelTop.r) * t;
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const int64_t gx = px0 + x;
            // Streak: noise per row, interpolated between anchors 48 pixels apart along the row.
            const int64_t cell = gx >= 0 ? gx / 48 : (gx - 47) / 48;
            const double f = static_cast<double>(gx - cell * 48) / 48.0;
            const double s = hashNoise(cell, gy, 7) * (1.0 - f) + hashNoise(cell + 1, gy, 7) * f;
            const double grain = hashNoise(gx, gy, 11);
            const double v = std::clamp(base + s * 0.012 + grain * 0.006, 0.0, 1.0);
            const auto level = static_cast<uint32_t>(std::lround(v * 255));
            const uint32_t blue = std::min<uint32_t>(255, level + 3);
            // Grey in red and green, blue 3 higher (capped at 255), opaque: v = 0.2 gives 51, 51,
            // 54.
            row[x] = 0xFF000000u | (level << 16) | (level << 8) | blue;
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace artgen
