// Black knobs with a knurled skirt, a machined cap and a white pointer.
#include "tools/artgen/Knobs.h"

#include "tools/artgen/Palette.h"

#include <cmath>

namespace artgen {

namespace {

void drawKnob(cairo_t* cr, double cx, double cy, double radius, double angleDegrees, KnobLook look)
{
    const double turn = angleDegrees * M_PI / 180.0;
    // Shadow on the panel, falling down and to the right.
    for (int i = 3; i >= 1; --i) {
        cairo_arc(cr, cx + radius * 0.06, cy + radius * 0.12, radius * (1.0 + 0.05 * i), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
        cairo_fill(cr);
    }
    // Knurled skirt: dark body with ridges that turn with the knob.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_pattern_t* skirt = cairo_pattern_create_linear(cx, cy - radius, cx, cy + radius);
    cairo_pattern_add_color_stop_rgb(skirt, 0, 0.20, 0.20, 0.21);
    cairo_pattern_add_color_stop_rgb(skirt, 1, 0.04, 0.04, 0.045);
    cairo_set_source(cr, skirt);
    cairo_fill(cr);
    cairo_pattern_destroy(skirt);
    const int ridges = look == KnobLook::Small ? 24 : 40;
    cairo_set_line_width(cr, radius * 0.045);
    for (int i = 0; i < ridges; ++i) {
        const double a = turn + i * 2 * M_PI / ridges;
        const double light = 0.5 + 0.5 * std::cos(a + M_PI * 0.75); // lit from the top left
        cairo_move_to(cr, cx + std::cos(a) * radius * 0.80, cy + std::sin(a) * radius * 0.80);
        cairo_line_to(cr, cx + std::cos(a) * radius * 0.98, cy + std::sin(a) * radius * 0.98);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.05 + 0.13 * light);
        cairo_stroke(cr);
    }
    // Machined cap: satin black with concentric turning marks and a soft highlight.
    const double cap = radius * 0.76;
    cairo_arc(cr, cx, cy, cap + radius * 0.03, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    cairo_fill(cr);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - cap * 0.35, cy - cap * 0.45, cap * 0.05, cx, cy, cap);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.27, 0.27, 0.285);
    cairo_pattern_add_color_stop_rgb(face, 0.6, 0.11, 0.11, 0.12);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.06, 0.06, 0.065);
    cairo_arc(cr, cx, cy, cap, 0, 2 * M_PI);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, radius * 0.012);
    for (double r = cap * 0.18; r < cap * 0.98; r += cap * 0.085) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.035);
        cairo_stroke(cr);
    }
    // Rim light along the upper left edge of the cap.
    cairo_set_line_width(cr, radius * 0.04);
    cairo_arc(cr, cx, cy, cap - radius * 0.02, M_PI * 1.05, M_PI * 1.65);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_stroke(cr);
    if (look == KnobLook::Modulation || look == KnobLook::Encoder) {
        // The modulation section's knobs carry an amber collar.
        cairo_set_line_width(cr, radius * 0.05);
        cairo_arc(cr, cx, cy, cap + radius * 0.015, 0, 2 * M_PI);
        setColor(cr, kAmber, 0.55);
        cairo_stroke(cr);
    }
    // Pointer: a white line from near the centre to the skirt, with a dark keyline for contrast.
    const double ux = std::sin(turn);
    const double uy = -std::cos(turn);
    const double inner = look == KnobLook::Encoder ? cap * 0.55 : cap * 0.28;
    const double outer = radius * 0.93;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, radius * (look == KnobLook::Small ? 0.16 : 0.12));
    cairo_move_to(cr, cx + ux * inner, cy + uy * inner);
    cairo_line_to(cr, cx + ux * outer, cy + uy * outer);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke(cr);
    cairo_set_line_width(cr, radius * (look == KnobLook::Small ? 0.10 : 0.075));
    cairo_move_to(cr, cx + ux * inner, cy + uy * inner);
    cairo_line_to(cr, cx + ux * outer, cy + uy * outer);
    cairo_set_source_rgb(cr, 0.96, 0.95, 0.92);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

} // namespace

void paintKnobStrip(Canvas& canvas, int32_t frameCount, int32_t columns, KnobLook look)
{
    const int32_t rows = static_cast<int32_t>(std::ceil(static_cast<double>(frameCount) / columns));
    const double frameW = canvas.width() / columns;
    const double frameH = canvas.height() / rows;
    cairo_t* cr = canvas.cr();
    const double share = look == KnobLook::Small ? 0.80 : 0.74;
    for (int32_t i = 0; i < frameCount; ++i) {
        const double x = (i / rows) * frameW;
        const double y = (i % rows) * frameH;
        const double angle = look == KnobLook::Encoder ? static_cast<double>(i)
                                                       : -135.0 + 270.0 * i / static_cast<double>(frameCount - 1);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, frameW, frameH);
        cairo_clip(cr);
        drawKnob(cr, x + frameW * 0.5, y + frameH * 0.5, frameW * 0.5 * share, angle, look);
        cairo_restore(cr);
    }
}

void paintThumbwheel(Canvas& canvas, bool noteWheel)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRect(cr, 1, 0.5, w - 2, h - 1, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    cairo_fill(cr);
    // The wheel's face: ribs that crowd towards the top and bottom, as on a drum seen from the front.
    cairo_pattern_t* drum = cairo_pattern_create_linear(0, 1, 0, h - 1);
    cairo_pattern_add_color_stop_rgb(drum, 0, 0.05, 0.05, 0.055);
    cairo_pattern_add_color_stop_rgb(drum, 0.45, 0.22, 0.22, 0.23);
    cairo_pattern_add_color_stop_rgb(drum, 1, 0.04, 0.04, 0.045);
    roundedRect(cr, 2.5, 2, w - 5, h - 4, 1.8);
    cairo_set_source(cr, drum);
    cairo_fill(cr);
    cairo_pattern_destroy(drum);
    cairo_set_line_width(cr, 0.5);
    for (int i = 1; i < 18; ++i) {
        const double phase = -M_PI / 2 + M_PI * i / 18.0;
        const double y = h * 0.5 + std::sin(phase) * (h * 0.5 - 2.5);
        cairo_move_to(cr, 3.2, y);
        cairo_line_to(cr, w - 3.2, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.05 + 0.12 * std::cos(phase));
        cairo_stroke(cr);
    }
    // A lit index line shows which quantity the wheel moves: cream for time, amber for notes.
    cairo_rectangle(cr, w * 0.5 - 0.6, 3, 1.2, h - 6);
    setColor(cr, noteWheel ? kAmber : kCream, 0.45);
    cairo_fill(cr);
}

} // namespace artgen
