// Push buttons, nudge keys, the four-position switch and the side-chain slider.
#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

enum class LampColour { Amber, Red, Green };

// Two frames stacked: off above, on below; the cap's window lights when on.
void paintPushButton(Canvas& canvas, LampColour lamp, bool withLedBelow);
// Three frames stacked: normal, hovered, pressed; an arrow up or down on the key.
void paintNudgeKey(Canvas& canvas, bool up);
// Four frames stacked, one per position: the lever stands over its segment and that lamp is lit.
void paintFourWaySwitch(Canvas& canvas);
void paintSliderTrack(Canvas& canvas);
void paintSliderHandle(Canvas& canvas);

} // namespace artgen
