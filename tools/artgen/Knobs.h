// Knob filmstrips and the nudge thumbwheels.
#pragma once

#include "tools/artgen/Canvas.h"

#include <cstdint>

namespace artgen {

enum class KnobLook { Main, Modulation, Small, Encoder };

// Frames run down each column, then on to the next; knobs sweep 270 degrees with the middle frame at
// 12 o'clock, the encoder turns one degree per frame.
void paintKnobStrip(Canvas& canvas, int32_t frameCount, int32_t columns, KnobLook look);
// 12170 (delay) and 12171 (note): a ribbed wheel between the nudge buttons.
void paintThumbwheel(Canvas& canvas, bool noteWheel);

} // namespace artgen
