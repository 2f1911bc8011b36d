// The colours of the product's front panel.
#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// Components run from 0 to 1. The bottom shade is darker than the top in every channel.
inline constexpr Rgb kPanelTop{0.205, 0.208, 0.215};
inline constexpr Rgb kPanelBottom{0.150, 0.152, 0.158};
inline constexpr Rgb kCream{0.910, 0.866, 0.760};
// Each channel is about 0.62 of kCream's.
inline constexpr Rgb kCreamDim{0.560, 0.530, 0.470};
inline constexpr Rgb kAmber{1.000, 0.640, 0.180};
inline constexpr Rgb kLedRed{1.000, 0.160, 0.090};
inline constexpr Rgb kLedGreen{0.360, 1.000, 0.300};
inline constexpr Rgb kPlate{0.060, 0.060, 0.065};
inline constexpr Rgb kBlack{0.0, 0.0, 0.0};

} // namespace artgen
