// One 400-pixel row of the configuration menu and the About page: caption on the left, button on the right.
#pragma once

#include "gui/engine/QelRect.h"

class QelDrawContext;

// captionRect from 20 pixels in to the middle, buttonRect the right half (each floor(width / 2 - 1) wide).
void placeConfigRow(const QelRect& row, QelRect* captionRect, QelRect* buttonRect);

// The row's translucent background, the solid button background, and the caption left-aligned; leaves the
// font, the font colour (grey 184) and the white frame colour set for the button's texts.
void drawConfigRowBase(QelDrawContext* context, const QelRect& row, const QelRect& buttonRect, const char* caption,
                       const QelRect& captionRect);
