// Colours of the preset strip, its pop-ups and the browser (red, green, blue, alpha).
#pragma once

#include "gui/engine/QelColor.h"

namespace presetbar_colors {

// Alpha runs 0 to 255; inline const gives one shared object per colour in every translation unit.
inline const QelColor kDark(44, 44, 47, 255);
// kDark at alpha 100, the configuration rows' background.
inline const QelColor kDarkTranslucent(44, 44, 47, 100);
inline const QelColor kGrey184(184, 184, 184, 255);
inline const QelColor kGrey219(219, 219, 219, 255);
inline const QelColor kGrey250(250, 250, 250, 255);
// Drawn over kDark for hovered buttons; kHighlightSolid is the same grey fully opaque.
inline const QelColor kHighlight(101, 101, 107, 100);
inline const QelColor kHighlightSolid(101, 101, 107, 255);
inline const QelColor kArrow(127, 127, 124, 200);
inline const QelColor kArrowPressed(200, 200, 200, 200);
inline const QelColor kArrowHover(187, 187, 184, 255);
inline const QelColor kLight(223, 223, 223, 255);
inline const QelColor kBlack(0, 0, 0, 255);
inline const QelColor kWhite(255, 255, 255, 255);
inline const QelColor kModifiedText(100, 60, 60, 255);
inline const QelColor kABCopyHover(205, 138, 138, 255);
inline const QelColor kSelectedText(245, 246, 249, 255);
inline const QelColor kTabFrame(33, 32, 31, 255);
inline const QelColor kBlueBar(50, 88, 141, 255);
inline const QelColor kGreenBar(49, 139, 119, 255);
inline const QelColor kPanelFrame(208, 224, 238, 200);
inline const QelColor kPanelFill(22, 23, 26, 150);

} // namespace presetbar_colors
