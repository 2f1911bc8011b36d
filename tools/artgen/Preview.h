// An assembled view of the panel: each control's image frame drawn at its place over a background.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>

namespace artgen {

// Draws at twice the unscaled size with the panel's top-left at (x, y) of the cairo context.
void drawAssembledPanel(cairo_t* cr, const std::map<int32_t, cairo_surface_t*>& images, double x, double y,
                        bool extensionsShown);

} // namespace artgen
