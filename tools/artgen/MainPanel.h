// The main panel backgrounds and the LFO sub-panels.
#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// 12100 (extensions shown) and 12110 (hidden): the whole 1192 x 232.5 panel.
void paintMainPanel(Canvas& canvas, bool extensionsShown);
// 12101 (rate) and 12102 (note): the LFO panel at its place on the main panel.
void paintLfoPanel(Canvas& canvas, bool notePanel);

} // namespace artgen
