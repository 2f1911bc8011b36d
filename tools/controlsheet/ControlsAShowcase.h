// Buttons, switches, slider, clickable texts, LEDs and meters in a few states each, for the controls sheet.
#pragma once

#include "gui/engine/QelPoint.h"

class QelViewContainer;

namespace Kelvorn::controlsheet {

// The area the placement fills, in unscaled pixels.
inline constexpr double kControlsAWidth = 780;
inline constexpr double kControlsAHeight = 390;

// Places the controls into container (coordinates from its top-left corner) with the embedded artwork and
// puts each in its state through its own handlers (hover, press) or values. Returns the area used
// (kControlsAWidth by kControlsAHeight). The container's views own the controls.
QelPoint placeButtonsSwitchesAndMeters(QelViewContainer* container);

} // namespace Kelvorn::controlsheet
