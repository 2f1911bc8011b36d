// Portrait silhouettes on studio backdrops with a monogram, each varied from its id.
#include "tools/artgen/Photos.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/PanelParts.h"
#include "tools/artgen/Texture.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// Maps hashNoise's result through (n + 1) / 2, so a value in -1..1 becomes 0..1. Each salt gives a
// separate, repeatable draw for the same id.
double pick(int32_t id, uint32_t salt)
{
    return (hashNoise(id, 17, salt) + 1.0) * 0.5;
}

// Converts HSV to RGB with h, s and v in 0..1. h splits into six sectors with f the place within
// one, and h = 1 gives sector 6, which the modulo folds back to 0. Example: h 0.5 gives sector 3
// with f 0, so q equals v and the result is (p, v, v).
Rgb hsv(double h, double s, double v)
{
    const double i = std::floor(h * 6.0);
    const double f = h * 6.0 - i;
    const double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// Fixed coordinates centred on x 60, with a screw near each corner.
void makerMonogram(Canvas& canvas)
{
    paintPanelTexture(canvas, 300, 20);
    cairo_t* cr = canvas.cr();
    drawScrew(cr, 10, 10, 3.5, 0.5);
    drawScrew(cr, 110, 10, 3.5, 1.4);
    drawScrew(cr, 10, 110, 3.5, 2.4);
    drawScrew(cr, 110, 110, 3.5, 0.9);
    setColor(cr, kCream);
    drawText(cr, "K", 60, 54, 60, Align::Centre, true);
    setColor(cr, kAmber);
    cairo_rectangle(cr, 30, 86, 60, 1.4);
    cairo_fill(cr);
    setColor(cr, kCream);
    drawText(cr, "KELVORN", 60, 97, 9, Align::Centre, true, 2.2);
}

} // namespace

void paintDesignerPhoto(Canvas& canvas, int32_t id)
{
    // This id gets the monogram instead of a portrait.
    if (id == 90001) {
        makerMonogram(canvas);
        return;
    }
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // Backdrop: a soft vignette in a muted hue.
    const Rgb back = hsv(pick(id, 1), 0.12 + 0.16 * pick(id, 2), 0.30 + 0.22 * pick(id, 3));
    cairo_pattern_t* bg = cairo_pattern_create_radial(w * 0.45, h * 0.35, 5, w * 0.5, h * 0.5, w * 0.8);
    // The light centre is 1.35 times the backdrop colour, capped at 1. It darkens to 0.45 times at
    // a radius of 0.8 of the width.
    cairo_pattern_add_color_stop_rgb(bg, 0, std::min(1.0, back.r * 1.35), std::min(1.0, back.g * 1.35),
                                     std::min(1.0, back.b * 1.35));
    cairo_pattern_add_color_stop_rgb(bg, 1, back.r * 0.45, back.g * 0.45, back.b * 0.45);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, bg);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    // Head and shoulders in a darker tone, lit from one side.
    const Rgb figure = hsv(pick(id, 4), 0.15, 0.12 + 0.1 * pick(id, 5));
    const double headR = 19 + 4 * pick(id, 6);
    const double headX = w * (0.46 + 0.08 * pick(id, 7));
    const double headY = h * 0.42;
    cairo_pattern_t* shade = cairo_pattern_create_linear(headX - 60, 0, headX + 60, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, figure.r * 2.2, figure.g * 2.2, figure.b * 2.2);
    cairo_pattern_add_color_stop_rgb(shade, 1, figure.r, figure.g, figure.b);
    // The scale only stretches the head arc into an ellipse 1.2 times taller. Cairo keeps the
    // built path in device space, so the ellipse survives the restore while the neck and shoulders
    // added after it stay unstretched. All three fill together with the side-lit gradient.
    cairo_save(cr);
    cairo_translate(cr, headX, headY);
    cairo_scale(cr, 1.0, 1.2);
    cairo_arc(cr, 0, 0, headR, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_rectangle(cr, headX - headR * 0.45, headY + headR * 0.9, headR * 0.9, h * 0.25);
    cairo_move_to(cr, headX - 50, h);
    cairo_curve_to(cr, headX - 48, h * 0.72, headX - 30, h * 0.68, headX, h * 0.67);
    cairo_curve_to(cr, headX + 30, h * 0.68, headX + 48, h * 0.72, headX + 50, h);
    cairo_close_path(cr);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Monogram in the corner: two letters picked from the id.
    std::string letters;
    // pick * 25.99 truncates to 0..25, so even a pick of 1.0 gives 'Z' rather than the character
    // after it.
    letters += static_cast<char>('A' + static_cast<int>(pick(id, 8) * 25.99));
    letters += static_cast<char>('A' + static_cast<int>(pick(id, 9) * 25.99));
    cairo_arc(cr, w - 17, h - 17, 11, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    setColor(cr, kCream);
    drawText(cr, letters, w - 17, h - 17, 9, Align::Centre, true, 0.3);
}

} // namespace artgen
