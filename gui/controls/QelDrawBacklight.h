// Rounded highlight behind hovered and active controls.
#pragma once

#include "gui/engine/QelRect.h"

class QelDrawContext;

// Fills rect with rounded corners of `radius` in the context's current fill colour, keeping the caller's clip.
void drawBacklight(const QelRect& rect, QelDrawContext* context, double radius);

// The hover highlight of buttons and knobs: black at 45/255, corners of 3 pixels.
void drawHoverBacklight(const QelRect& rect, QelDrawContext* context);
