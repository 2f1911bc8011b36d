// Front-panel details drawn with cairo.
#include "tools/artgen/PanelParts.h"

#include "tools/artgen/Palette.h"

#include <cmath>

namespace artgen {

// The shadow disc is offset 0.4 right and 0.6 down and is 0.9 larger than the head. The head's
// radial gradient starts up-left of centre, so its light falls top-left.
void drawScrew(cairo_t* cr, double cx, double cy, double radius, double slotAngle)
{
    // Countersink shadow, then the head with a soft top-left light, then the slot.
    cairo_arc(cr, cx + 0.4, cy + 0.6, radius + 0.9, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_pattern_t* head =
        cairo_pattern_create_radial(cx - radius * 0.4, cy - radius * 0.45, radius * 0.1, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(head, 0, 0.78, 0.78, 0.80);
    cairo_pattern_add_color_stop_rgb(head, 0.55, 0.46, 0.46, 0.48);
    cairo_pattern_add_color_stop_rgb(head, 1, 0.22, 0.22, 0.23);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, head);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
    // The slot spans 0.8 radius on each side of the centre along slotAngle, in radians, 0.32
    // radius thick with round ends.
    const double dx = std::cos(slotAngle) * radius * 0.8;
    const double dy = std::sin(slotAngle) * radius * 0.8;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, radius * 0.32);
    cairo_move_to(cr, cx - dx, cy - dy);
    cairo_line_to(cr, cx + dx, cy + dy);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.09, 0.95);
    cairo_stroke(cr);
    // Cairo keeps the line cap in the context, so it is set back to butt here; later strokes would
    // otherwise get round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Ticks spread evenly over 270 degrees. With 11 ticks, tick 0 is at -225 degrees (lower left,
// since y runs down), tick 5 at -90 (straight up) and tick 10 at 45 (lower right); a single tick
// sits at the top.
void drawKnobScale(cairo_t* cr, const Box& knob, int ticks)
{
    const double radius = knob.w() * 0.5;
    const double inner = radius * 0.84;
    const double outer = radius * 0.97;
    setColor(cr, kCream, 0.85);
    for (int i = 0; i < ticks; ++i) {
        const double t = ticks > 1 ? static_cast<double>(i) / (ticks - 1) : 0.5;
        const double angle = (-135.0 + 270.0 * t - 90.0) * M_PI / 180.0;
        // Both end ticks and the middle one start 0.05 radius further in and are drawn thicker.
        const bool major = i == 0 || i == ticks - 1 || i == (ticks - 1) / 2;
        const double r0 = major ? inner - radius * 0.05 : inner;
        cairo_set_line_width(cr, major ? 0.9 : 0.6);
        cairo_move_to(cr, knob.cx() + std::cos(angle) * r0, knob.cy() + std::sin(angle) * r0);
        cairo_line_to(cr, knob.cx() + std::cos(angle) * outer, knob.cy() + std::sin(angle) * outer);
        cairo_stroke(cr);
    }
}

// A faint light rim half a unit outside, then the plate itself, darker at the top than the bottom.
// Last comes a dark line just below the top edge, inset 2 at each end.
void drawValuePlate(cairo_t* cr, const Box& box)
{
    roundedRect(cr, box.left - 0.5, box.top - 0.5, box.w() + 1, box.h() + 1, 2.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    roundedRect(cr, box.left, box.top, box.w(), box.h(), 2);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, box.top, 0, box.bottom);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.035, 0.035, 0.040);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.075, 0.075, 0.080);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, box.left + 2, box.top + 0.5);
    cairo_line_to(cr, box.right - 2, box.top + 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke(cr);
}

// The light outline is shifted 0.4 down and right, and the dark one is drawn over it on the box
// itself. So the light shows only past the lower-right edges.
void drawGroove(cairo_t* cr, const Box& box, double radius)
{
    cairo_set_line_width(cr, 0.8);
    roundedRect(cr, box.left + 0.4, box.top + 0.4, box.w(), box.h(), radius);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.09);
    cairo_stroke(cr);
    roundedRect(cr, box.left, box.top, box.w(), box.h(), radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_stroke(cr);
}

void drawLegend(cairo_t* cr, const std::string& text, double cx, double cy, double size)
{
    setColor(cr, kCream);
    // The last argument grows with the type size, 0.12 of it.
    drawText(cr, text, cx, cy, size, Align::Centre, true, size * 0.12);
}

// Four rings, largest first, each grown by spread * i / 4, shifted 0.3 spread right and 0.6 spread
// down, each at alpha / 4. Cover builds where they overlap: alpha 0.5 gives 0.125 per ring and
// about 0.41 at the centre.
void drawShadow(cairo_t* cr, const Box& box, double radius, double spread, double alpha)
{
    for (int i = 4; i >= 1; --i) {
        const double grow = spread * i / 4.0;
        roundedRect(cr, box.left - grow + spread * 0.3, box.top - grow + spread * 0.6, box.w() + 2 * grow,
                    box.h() + 2 * grow, radius + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / 4.0);
        cairo_fill(cr);
    }
}

} // namespace artgen
