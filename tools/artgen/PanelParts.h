// Printed and machined details of the front panel: legends, knob scales, plates, screws, bezels.
#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Layout.h"

#include <string>

namespace artgen {

void drawScrew(cairo_t* cr, double cx, double cy, double radius, double slotAngle);
// Tick marks of a knob's 270-degree sweep, outside its body.
void drawKnobScale(cairo_t* cr, const Box& knob, int ticks);
// Dark recessed plate where the editor writes a value.
void drawValuePlate(cairo_t* cr, const Box& box);
// A groove cut into the panel around a rectangle (dark edge above-left, light edge below-right).
void drawGroove(cairo_t* cr, const Box& box, double radius);
// Cream legend centred on x.
void drawLegend(cairo_t* cr, const std::string& text, double cx, double cy, double size = 6.5);
// Soft drop shadow under a control.
void drawShadow(cairo_t* cr, const Box& box, double radius, double spread, double alpha);

} // namespace artgen
