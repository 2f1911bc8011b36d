// Brushed-metal panel texture, a function of the absolute panel pixel so crops of it join seamlessly.
#pragma once

#include "tools/artgen/Canvas.h"

#include <cstdint>

namespace artgen {

// Deterministic hash noise in -1..1.
double hashNoise(int64_t x, int64_t y, uint32_t seed);

// Fills the whole canvas with the graphite panel as it looks at panel position (originX, originY),
// in unscaled units; panelHeight sets the vertical shading.
void paintPanelTexture(Canvas& canvas, double originX, double originY, double panelHeight = 232.5);

} // namespace artgen
