// Light-emitting parts of the panel and the delay read-out behind smoked glass.
#include "tools/artgen/Displays.h"

#include "tools/artgen/PanelParts.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// glowRadius: how far the light spreads; it fades to nothing there, so no edge of the image shows.
void lens(cairo_t* cr, double cx, double cy, double r, const Rgb& c, bool lit, double glowRadius = 0.0)
{
    // The halo is drawn only when the lens is lit and the halo reaches beyond it; with glowRadius
    // left at 0 it is skipped.
    if (lit && glowRadius > r) {
        // The gradient starts at 0.8 of the lens radius, so the halo is strongest just inside the
        // lens edge, falling from 0.55 to 0.15 opacity halfway out and to 0 at glowRadius.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, glowRadius);
        cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 0.5, c.r, c.g, c.b, 0.15);
        cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0.0);
        cairo_arc(cr, cx, cy, glowRadius, 0, 2 * M_PI);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    // The inner circle of the gradient sits up and to the left of the centre, putting the
    // highlight on the upper left of the lens.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    // Lit lenses run from a near-white hot spot through the colour at 45% to 70% of it at the rim;
    // unlit lenses are dull grey to near-black whatever colour is passed.
    if (lit) {
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.92);
        cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.7, c.g * 0.7, c.b * 0.7);
    } else {
        cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.28, 0.27);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.045, 0.045);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void bezel(cairo_t* cr, double cx, double cy, double r)
{
    // A disc lit at the top and dark at the bottom; callers draw a smaller lens over it, so only a
    // ring remains visible.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* ring = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    cairo_pattern_add_color_stop_rgb(ring, 0, 0.45, 0.45, 0.47);
    cairo_pattern_add_color_stop_rgb(ring, 1, 0.10, 0.10, 0.11);
    cairo_set_source(cr, ring);
    cairo_fill(cr);
}

// Seven segments a..g of a digit in the box; `mask` bit i lights segment i.
void sevenSegment(cairo_t* cr, const Box& b, int mask, const Rgb& c)
{
    const double t = b.w() * 0.15;     // segment thickness
    const double slant = b.w() * 0.08; // italic lean of the display
    const double x0 = b.left, x1 = b.right, y0 = b.top, y1 = b.bottom, ym = (y0 + y1) * 0.5;
    // Shear moves x by slant * (ym - y) / height * 2: by +slant at the top, 0 at the middle and
    // -slant at the bottom, so every segment leans the same way.
    auto shear = [&](double x, double y) { return std::pair<double, double>{x + slant * (ym - y) / (y1 - y0) * 2, y}; };
    // Each horizontal segment is a hexagon pointed at both ends, kept a gap of 0.15 t short of the
    // corners so it does not touch the vertical segments there.
    auto horizontal = [&](double y) {
        const double g = t * 0.15;
        std::pair<double, double> pts[6] = {shear(x0 + g + t * 0.5, y),     shear(x0 + g + t, y - t * 0.5),
                                            shear(x1 - g - t, y - t * 0.5), shear(x1 - g - t * 0.5, y),
                                            shear(x1 - g - t, y + t * 0.5), shear(x0 + g + t, y + t * 0.5)};
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (int i = 1; i < 6; ++i)
            cairo_line_to(cr, pts[i].first, pts[i].second);
        cairo_close_path(cr);
    };
    auto vertical = [&](double x, double ya, double yb) {
        const double g = t * 0.15;
        std::pair<double, double> pts[6] = {shear(x, ya + g + t * 0.5),     shear(x + t * 0.5, ya + g + t),
                                            shear(x + t * 0.5, yb - g - t), shear(x, yb - g - t * 0.5),
                                            shear(x - t * 0.5, yb - g - t), shear(x - t * 0.5, ya + g + t)};
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (int i = 1; i < 6; ++i)
            cairo_line_to(cr, pts[i].first, pts[i].second);
        cairo_close_path(cr);
    };
    // Segment centre lines sit half a thickness inside the box, so the segments stay within it.
    const double xl = x0 + t * 0.5, xr = x1 - t * 0.5, yt = y0 + t * 0.5, yb = y1 - t * 0.5;
    // The first pass draws the unlit segments and the second the lit ones, so the glow strokes of
    // lit segments lie over their dim neighbours rather than under them.
    for (int pass = 0; pass < 2; ++pass) {
        const bool litPass = pass == 1;
        for (int s = 0; s < 7; ++s) {
            const bool on = (mask >> s) & 1;
            if (on != litPass)
                continue;
            // Order of the segments: 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left,
            // 5 upper left, 6 middle.
            switch (s) {
            case 0: horizontal(yt); break;
            case 1: vertical(xr, yt, ym); break;
            case 2: vertical(xr, ym, yb); break;
            case 3: horizontal(yb); break;
            case 4: vertical(xl, ym, yb); break;
            case 5: vertical(xl, yt, ym); break;
            default: horizontal(ym); break;
            }
            if (on) {
                // Glow first, then the hot segment.
                cairo_save(cr);
                setColor(cr, c, 0.35);
                cairo_set_line_width(cr, t * 0.9);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                // The path is stroked wide and translucent as a glow, kept, then filled; save and
                // restore undo the line width and join.
                cairo_stroke_preserve(cr);
                // The core lifts the channels by 0.1, 0.25 and 0.2, each clamped at 1, making it
                // paler than the glow around it.
                setColor(cr, {std::min(1.0, c.r + 0.1), std::min(1.0, c.g + 0.25), std::min(1.0, c.b + 0.2)});
                cairo_fill(cr);
                cairo_restore(cr);
            } else {
                // Unlit segments stay as faint ghosts at 7.5% opacity.
                setColor(cr, c, 0.075);
                cairo_fill(cr);
            }
        }
    }
}

} // namespace

void paintLedBase(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() * 0.5, cy = canvas.height() * 0.5;
    // The bezel radius is half the shorter side less 0.6 and the lens radius 0.68 of that: a 16 by
    // 16 image gives 7.4 and about 5.03.
    const double r = std::min(canvas.width(), canvas.height()) * 0.5 - 0.6;
    bezel(cr, cx, cy, r);
    // The unlit lens ignores its colour, so the red passed here does not show.
    lens(cr, cx, cy, r * 0.68, kLedRed, false);
}

void paintLedLit(Canvas& canvas, const Rgb& colour)
{
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() * 0.5, cy = canvas.height() * 0.5;
    const double r = std::min(canvas.width(), canvas.height()) * 0.5 - 0.6;
    // Only lens and halo, with the same geometry as the base image so the two line up when
    // overlaid; the halo ends 0.1 inside half the shorter side, fading out before the image edge.
    lens(cr, cx, cy, r * 0.68, colour, true, r + 0.5);
}

void paintLedMeter(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double half = canvas.height() / 2.0;
    // Each half holds five LED slots: a canvas 80 tall gives halves of 40 and slots of 8, and the
    // 1.6 insets leave LEDs 4.8 tall.
    const double step = half / 5.0;
    const Rgb colours[5] = {kLedRed, kAmber, kLedGreen, kLedGreen, kLedGreen}; // top to bottom
    for (int lit = 0; lit < 2; ++lit) {
        const double y0 = lit * half;
        cairo_rectangle(cr, 0, y0, w, half);
        // Each half gets its own dark background fill under its LEDs.
        cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            const Box led{1.8, y0 + i * step + 1.6, w - 1.8, y0 + (i + 1) * step - 1.6};
            const Rgb c = colours[i];
            if (lit) {
                // A lit LED gets a halo 1 unit larger on every side at 30% opacity before the LED
                // itself.
                roundedRect(cr, led.left - 1, led.top - 1, led.w() + 2, led.h() + 2, 1.5);
                setColor(cr, c, 0.3);
                cairo_fill(cr);
            }
            roundedRect(cr, led.left, led.top, led.w(), led.h(), 0.8);
            if (lit) {
                cairo_pattern_t* p = cairo_pattern_create_linear(0, led.top, 0, led.bottom);
                cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r + 0.4), std::min(1.0, c.g + 0.4),
                                                 std::min(1.0, c.b + 0.4));
                cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            } else {
                setColor(cr, {c.r * 0.2, c.g * 0.2, c.b * 0.2});
                cairo_fill(cr);
            }
        }
    }
}

void paintBypassLamp(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height() / 2.0;
    for (int on = 0; on < 2; ++on) {
        // The lamp is centred in its half; the bezel takes half the frame's shorter side less 0.4,
        // the lens 0.34 of it, and the glow reaches the frame edge.
        const double cx = w * 0.5, cy = on * h + h * 0.5;
        bezel(cr, cx, cy, std::min(w, h) * 0.5 - 0.4);
        lens(cr, cx, cy, std::min(w, h) * 0.34, kLedRed, on == 1, std::min(w, h) * 0.5);
    }
}

void paintRepeatLamp(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height() / 4.0;
    for (int state = 0; state < 4; ++state) {
        const double y0 = state * h;
        // The state's low bit lights the upper legend and its second bit the lower one, so states
        // 0 to 3 are neither, upper, lower and both.
        const bool x2 = state & 1;
        const bool inf = state & 2;
        // An unlit legend is still drawn at 0.14 opacity rather than left out.
        setColor(cr, kLedRed, x2 ? 1.0 : 0.14);
        drawText(cr,
                 "\xC3\x97"
                 "2",
                 w * 0.5, y0 + h * 0.3, 6.2, Align::Centre, true);
        setColor(cr, kLedRed, inf ? 1.0 : 0.14);
        drawText(cr, "\xE2\x88\x9E", w * 0.5, y0 + h * 0.72, 9.5, Align::Centre, false);
    }
}

void paintReadoutLabel(Canvas& canvas, const std::string& text)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height() / 2.0;
    for (int lit = 0; lit < 2; ++lit) {
        if (lit) {
            // The lit frame first gets a translucent copy 0.25 right and down as a soft bloom
            // under the text.
            setColor(cr, kLedRed, 0.35);
            drawText(cr, text, w * 0.5 + 0.25, h * 1.5 + 0.25, 5.4, Align::Centre, true, 0.3);
        }
        // Lit text uses a paler red than kLedRed at full opacity; dark text uses kLedRed at 0.13.
        setColor(cr, lit ? Rgb{1.0, 0.42, 0.30} : kLedRed, lit ? 1.0 : 0.13);
        drawText(cr, text, w * 0.5, lit * h + h * 0.5, 5.4, Align::Centre, true, 0.3);
    }
}

void paintDigits(Canvas& canvas)
{
    static constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // Eleven frames stacked; frames 0 to 9 take their digit's mask from the table and frame 10
    // gets mask 0, so every segment is dim and the digit blank.
    const double h = canvas.height() / 11.0;
    for (int frame = 0; frame < 11; ++frame) {
        const double y0 = frame * h;
        // The digit fills 22% to 80% of the width and 12% to 88% of its frame's height.
        const Box digit{w * 0.22, y0 + h * 0.12, w * 0.80, y0 + h * 0.88};
        sevenSegment(cr, digit, frame < 10 ? kSegments[frame] : 0, kLedRed);
    }
}

void paintReadoutBackground(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    roundedRect(cr, 0, 0, w, h, 2.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.075, 0.022, 0.020);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.030, 0.010, 0.010);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A faint red haze behind the digits, as from the LEDs' own light.
    cairo_pattern_t* haze = cairo_pattern_create_radial(w * 0.45, h * 0.5, 2, w * 0.45, h * 0.5, w * 0.55);
    cairo_pattern_add_color_stop_rgba(haze, 0, 1, 0.1, 0.05, 0.07);
    cairo_pattern_add_color_stop_rgba(haze, 1, 1, 0.1, 0.05, 0.0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
}

void paintReadoutGlass(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // Smoked tint, an inner shadow at the top edge and one diagonal reflection.
    roundedRect(cr, 0, 0, w, h, 2.5);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.05, 0.22);
    cairo_fill(cr);
    // An inner shadow 6 units tall, from 0.55 opacity at the top edge to none.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 6);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, w, 6);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // The reflection is a band leaning left, from 8% to 42% of the width at the top to -14% to 20%
    // at the bottom; the part left of the image is cut off.
    cairo_move_to(cr, w * 0.08, 0);
    cairo_line_to(cr, w * 0.42, 0);
    cairo_line_to(cr, w * 0.20, h);
    cairo_line_to(cr, -w * 0.14, h);
    cairo_close_path(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.015);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_set_line_width(cr, 0.8);
    // The outline is inset by half its 0.8 width, so the whole stroke stays inside the image.
    roundedRect(cr, 0.4, 0.4, w - 0.8, h - 0.8, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke(cr);
}

void paintGlobalTag(Canvas& canvas, bool wide)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height() / 2.0;
    for (int lit = 0; lit < 2; ++lit) {
        const double cy = lit * h + h * 0.5;
        const Rgb c = lit ? kAmber : kCreamDim;
        const double alpha = lit ? 1.0 : 0.35;
        // The word fits its tag: the largest size up to 5.6 whose width leaves a pixel each side.
        double size = std::min(5.6, h * 0.62);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        for (;; size -= 0.2) {
            cairo_set_font_size(cr, size);
            cairo_text_extents_t e;
            cairo_text_extents(cr, "GLOBAL", &e);
            // The five gaps between the six letters each get size * 0.14 of spacing, the same
            // spacing drawText is given below, so the measured width matches the drawn one.
            if (e.x_advance + 5 * size * 0.14 <= w - 2 || size <= 2.5)
                break;
        }
        if (wide) {
            // A bracket over the three gain knobs with the word in its middle.
            cairo_set_line_width(cr, 0.8);
            setColor(cr, c, alpha);
            // Short uprights 3 units long at both ends and level arms stopping 20 units either
            // side of the centre, leaving a 40-unit gap for the word.
            cairo_move_to(cr, 2, cy + 3);
            cairo_line_to(cr, 2, cy);
            cairo_line_to(cr, w * 0.5 - 20, cy);
            cairo_move_to(cr, w * 0.5 + 20, cy);
            cairo_line_to(cr, w - 2, cy);
            cairo_line_to(cr, w - 2, cy + 3);
            cairo_stroke(cr);
        }
        if (lit) {
            // A lit tag first gets a copy 0.3 right and down at 25% opacity as a soft bloom.
            setColor(cr, c, 0.25);
            drawText(cr, "GLOBAL", w * 0.5 + 0.3, cy + 0.3, size, Align::Centre, true, size * 0.14);
        }
        setColor(cr, c, alpha);
        drawText(cr, "GLOBAL", w * 0.5, cy, size, Align::Centre, true, size * 0.14);
    }
}

void paintRackHandle(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    drawShadow(cr, {w * 0.3, 6, w * 0.7, h - 6}, 6, 3, 0.5);
    // A bar 40% of the width, centred and inset 6 units top and bottom, shaded brightest at 40%
    // across so it looks rounded, with a screw 14 units from each end.
    roundedRect(cr, w * 0.3, 6, w * 0.4, h - 12, 6);
    cairo_pattern_t* bar = cairo_pattern_create_linear(w * 0.3, 0, w * 0.7, 0);
    cairo_pattern_add_color_stop_rgb(bar, 0, 0.55, 0.55, 0.57);
    cairo_pattern_add_color_stop_rgb(bar, 0.4, 0.85, 0.85, 0.87);
    cairo_pattern_add_color_stop_rgb(bar, 1, 0.30, 0.30, 0.32);
    cairo_set_source(cr, bar);
    cairo_fill(cr);
    cairo_pattern_destroy(bar);
    drawScrew(cr, w * 0.5, 14, 3.5, 0.7);
    drawScrew(cr, w * 0.5, h - 14, 3.5, 2.2);
}

void paintSerialPlate(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // A light plate inset 2 units with dark centred text at fixed heights from 14 to 78; none of
    // the positions scale with the canvas.
    roundedRect(cr, 2, 2, w - 4, h - 4, 3);
    cairo_set_source_rgb(cr, 0.62, 0.60, 0.55);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    drawText(cr, "KELVORN", w * 0.5, 14, 7, Align::Centre, true, 1.2);
    drawText(cr, "VANTOR", w * 0.5, 30, 6, Align::Centre, true, 1.0);
    drawText(cr, "TAVINE", w * 0.5, 40, 6, Align::Centre, true, 1.0);
    drawText(cr, "MODEL VT-2", w * 0.5, 58, 4.6, Align::Centre, false);
    drawText(cr, "115/230 V~", w * 0.5, 68, 4.6, Align::Centre, false);
    drawText(cr, "50/60 HZ", w * 0.5, 78, 4.6, Align::Centre, false);
}

} // namespace artgen
