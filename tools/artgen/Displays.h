// LEDs, lamps, the LED meter, the read-out with its digits, labels and glass, and the global tags.
#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

#include <string>

namespace artgen {

// The unlit lens in its bezel (the base image) and the glow laid over it with the value as opacity.
void paintLedBase(Canvas& canvas);
void paintLedLit(Canvas& canvas, const Rgb& colour);
// Five LEDs: all off in the upper half, all lit in the lower half; green, green, green, amber, red upwards.
void paintLedMeter(Canvas& canvas);
// Stacked frames of a small lamp: 12145 two (off, on); 12144 four (dark, x2, inf, both).
void paintBypassLamp(Canvas& canvas);
void paintRepeatLamp(Canvas& canvas);
// Red read-out legend in two frames: dark, then lit.
void paintReadoutLabel(Canvas& canvas, const std::string& text);
// Eleven seven-segment frames: digits 0 to 9, then blank.
void paintDigits(Canvas& canvas);
void paintReadoutBackground(Canvas& canvas);
void paintReadoutGlass(Canvas& canvas);
// Two frames: the "GLOBAL" tag unlit, then lit amber; the wide one spans the three gain knobs.
void paintGlobalTag(Canvas& canvas, bool wide);
// Spare parts without a user: a rack handle (12300) and a serial plate (12301).
void paintRackHandle(Canvas& canvas);
void paintSerialPlate(Canvas& canvas);

} // namespace artgen
