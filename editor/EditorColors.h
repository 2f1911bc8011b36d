// The colours the product editor gives its containers and controls (red, green, blue, alpha).
#pragma once

#include "gui/engine/QelColor.h"

inline const QelColor kEditorTransparent{0, 0, 0, 0};
inline const QelColor kEditorOpaqueBlack{0, 0, 0, 255};
// The About page lets the panels below show faintly through; its texts are warm white.
inline const QelColor kAboutPageBackground{25, 25, 25, 230};
inline const QelColor kAboutPageText{208, 196, 182, 255};
// Value-box text and the knobs' indicator.
inline const QelColor kValueBoxText{160, 160, 160, 255};
// Nearly transparent blue: the knobs' highlight colour.
inline const QelColor kKnobBackground{44, 89, 153, 1};
// The typed numbers over the read-out.
inline const QelColor kNumberFieldRed{255, 0, 0, 255};
