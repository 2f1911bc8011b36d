// Square push buttons that light when on, nudge keys, a four-position switch and a small fader.
#include "tools/artgen/Controls.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/PanelParts.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Maps the lamp choice to a palette colour; any value other than Red or Green, Amber included,
// falls through to amber.
Rgb lampRgb(LampColour lamp)
{
    switch (lamp) {
    case LampColour::Red: return kLedRed;
    case LampColour::Green: return kLedGreen;
    default: return kAmber;
    }
}

// A key cap: dark, slightly convex, with a bevel; pressed caps sit lower and darker.
void drawCap(cairo_t* cr, const Box& cap, double radius, bool pressed, double lift)
{
    // Pressed caps get a shorter, fainter shadow (1.8 and 0.55 unpressed, 0.8 and 0.35 pressed),
    // which together with their lower position reads as a cap pushed into the panel.
    drawShadow(cr, cap, radius, pressed ? 0.8 : 1.8, pressed ? 0.35 : 0.55);
    // A near-black rim 0.8 units wider on every side, filled before the body so it shows only as
    // an outline around it.
    roundedRect(cr, cap.left - 0.8, cap.top - 0.8, cap.w() + 1.6, cap.h() + 1.6, radius + 0.8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cap.top, 0, cap.bottom);
    // The conditional binds before the addition, so lift brightens only an unpressed cap: pressed
    // gives 0.16, unpressed 0.25 + lift, e.g. 0.30 for a hovered nudge key with lift 0.05.
    const double top = pressed ? 0.16 : 0.25 + lift;
    cairo_pattern_add_color_stop_rgb(body, 0, top, top, top + 0.01);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.07, 0.07, 0.075);
    roundedRect(cr, cap.left, cap.top, cap.w(), cap.h(), radius);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Flat top face inset from the bevel.
    const double inset = std::max(1.2, cap.w() * 0.09);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, cap.top, 0, cap.bottom);
    // Lift raises both ends of the face gradient by the same amount, so a lifted cap is lighter
    // all over rather than only at the top.
    cairo_pattern_add_color_stop_rgb(face, 0, 0.17 + lift, 0.17 + lift, 0.18 + lift);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.11 + lift, 0.11 + lift, 0.12 + lift);
    // The face sits high on the cap: its top inset is 0.8 of the side inset while its height still
    // loses two full insets, leaving more bevel below than above.
    roundedRect(cr, cap.left + inset, cap.top + inset * 0.8, cap.w() - 2 * inset, cap.h() - 2 * inset, radius * 0.6);
    cairo_set_source(cr, face);
    cairo_fill(cr);
}

void drawGlow(cairo_t* cr, const Box& area, const Rgb& c, double radius, double strength)
{
    // Four rings from the widest (grow = radius) to the narrowest (grow = radius / 4), each filled
    // at 0.09 times strength; the fills stack, so light is densest next to the area and fades
    // outwards. With radius 2.2 the rings grow by 2.2, 1.65, 1.1 and 0.55.
    for (int i = 4; i >= 1; --i) {
        const double grow = radius * i / 4.0;
        roundedRect(cr, area.left - grow, area.top - grow, area.w() + 2 * grow, area.h() + 2 * grow, grow + 1);
        setColor(cr, c, strength * 0.09);
        cairo_fill(cr);
    }
}

// A lamp window: dark tinted glass when off, glowing with a hot centre when on.
void drawLampWindow(cairo_t* cr, const Box& w, const Rgb& c, bool on)
{
    // The glow goes down before the glass so the window covers its inner part and only the halo
    // around the edge stays visible.
    if (on)
        drawGlow(cr, w, c, 2.2, 1.0);
    roundedRect(cr, w.left, w.top, w.w(), w.h(), 1.0);
    if (on) {
        cairo_pattern_t* lit = cairo_pattern_create_linear(0, w.top, 0, w.bottom);
        // Lit glass runs from the colour raised by 0.35 per channel, clamped at 1, at the top to
        // 85% of the colour at the bottom.
        cairo_pattern_add_color_stop_rgb(lit, 0, std::min(1.0, c.r + 0.35), std::min(1.0, c.g + 0.35),
                                         std::min(1.0, c.b + 0.35));
        cairo_pattern_add_color_stop_rgb(lit, 1, c.r * 0.85, c.g * 0.85, c.b * 0.85);
        cairo_set_source(cr, lit);
        cairo_fill(cr);
        cairo_pattern_destroy(lit);
    } else {
        // Unlit glass keeps 22% of its colour, so an off window still hints at the colour it
        // lights in.
        setColor(cr, {c.r * 0.22, c.g * 0.22, c.b * 0.22});
        cairo_fill(cr);
    }
    // A thin highlight just under the top edge, one unit short of each end, brighter when the lamp
    // is on.
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, w.left + 1, w.top + 0.4);
    cairo_line_to(cr, w.right - 1, w.top + 0.4);
    cairo_set_source_rgba(cr, 1, 1, 1, on ? 0.5 : 0.12);
    cairo_stroke(cr);
}

} // namespace

void paintPushButton(Canvas& canvas, LampColour lamp, bool withLedBelow)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // The canvas holds two equal frames stacked vertically, frame 0 off and frame 1 on, so each
    // frame is half the canvas height.
    const double h = canvas.height() / 2.0;
    const Rgb c = lampRgb(lamp);
    for (int frame = 0; frame < 2; ++frame) {
        const bool on = frame == 1;
        const double y0 = frame * h;
        // Each frame is clipped to its own rectangle so shadows and glows cannot bleed into the
        // other frame; save and restore drop the clip before the next frame.
        cairo_save(cr);
        cairo_rectangle(cr, 0, y0, w, h);
        cairo_clip(cr);
        // The cap is square: as wide as the frame allows, with room for the LED below when there is one.
        const double capSize = withLedBelow ? std::min(w - 4.0, h - 14.0) : std::min(w, h) - 4.0;
        const double press = on ? 0.6 : 0.0;
        // The cap is centred horizontally, 2 units below the frame top; the on cap sits 0.6 lower.
        const Box cap{(w - capSize) * 0.5, y0 + 2.0 + press, (w + capSize) * 0.5, y0 + 2.0 + press + capSize};
        drawCap(cr, cap, std::max(1.2, capSize * 0.1), on, 0.0);
        // Margin and window height scale with the cap but have floors, so a small cap still shows
        // a window: a cap of 10 gives margin 2 and window height 1.8.
        const double margin = std::max(1.6, capSize * 0.2);
        const double windowH = std::max(1.8, capSize * 0.16);
        drawLampWindow(
            cr, {cap.left + margin, cap.top + margin * 0.75, cap.right - margin, cap.top + margin * 0.75 + windowH}, c,
            on);
        if (withLedBelow) {
            // A 9 by 3.5 LED centred horizontally with its bottom 6 units above the frame bottom,
            // inside the 14 units the cap left free.
            const Box led{w * 0.5 - 4.5, y0 + h - 9.5, w * 0.5 + 4.5, y0 + h - 6.0};
            roundedRect(cr, led.left - 0.8, led.top - 0.8, led.w() + 1.6, led.h() + 1.6, 1.5);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
            cairo_fill(cr);
            drawLampWindow(cr, led, c, on);
        }
        cairo_restore(cr);
    }
}

void paintNudgeKey(Canvas& canvas, bool up)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // Three equal frames stacked: normal, hovered, pressed.
    const double h = canvas.height() / 3.0;
    for (int frame = 0; frame < 3; ++frame) {
        const bool hovered = frame == 1;
        const bool pressed = frame == 2;
        const double y0 = frame * h;
        cairo_save(cr);
        cairo_rectangle(cr, 0, y0, w, h);
        cairo_clip(cr);
        const double press = pressed ? 0.8 : 0.0;
        // The cap leaves 3 units at the sides and top and 5 below, and drops 0.8 in the pressed
        // frame.
        const Box cap{3, y0 + 3 + press, w - 3, y0 + h - 5 + press};
        drawCap(cr, cap, 3, pressed, hovered ? 0.05 : 0.0);
        // The arrow: cream, amber while pressed.
        const double cx = cap.cx();
        const double cy = cap.cy();
        const double s = 5.5;
        // The triangle's base lies half of s from the cap centre on one side and its apex 0.6 s on
        // the other; for an up key the base is below and the apex above, since y grows downwards.
        cairo_move_to(cr, cx - s, cy + (up ? s * 0.5 : -s * 0.5));
        cairo_line_to(cr, cx + s, cy + (up ? s * 0.5 : -s * 0.5));
        cairo_line_to(cr, cx, cy + (up ? -s * 0.6 : s * 0.6));
        cairo_close_path(cr);
        if (pressed)
            setColor(cr, kAmber);
        else
            setColor(cr, kCream, hovered ? 1.0 : 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void paintFourWaySwitch(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height() / 4.0;
    // Each frame is split into four equal segments across its width, and lamp i and the lever
    // centre on segment * (i + 0.5): a width of 80 puts the centres at 10, 30, 50 and 70.
    const double segment = w / 4.0;
    for (int position = 0; position < 4; ++position) {
        const double y0 = position * h;
        cairo_save(cr);
        cairo_rectangle(cr, 0, y0, w, h);
        cairo_clip(cr);
        // A recessed channel across all four positions.
        const Box channel{3, y0 + 15, w - 3, y0 + 30};
        roundedRect(cr, channel.left, channel.top, channel.w(), channel.h(), 3);
        cairo_set_source_rgba(cr, 0.02, 0.02, 0.025, 1);
        cairo_fill(cr);
        drawGroove(cr, channel, 3);
        // One lamp per position above the channel; the chosen one lit.
        for (int i = 0; i < 4; ++i) {
            const double cx = segment * (i + 0.5);
            // Every frame draws all four lamps and lights only the one whose index equals the
            // frame's position.
            drawLampWindow(cr, {cx - 6, y0 + 5, cx + 6, y0 + 8.5}, kAmber, i == position);
        }
        // The lever block over the chosen segment.
        const double cx = segment * (position + 0.5);
        // The lever is a 26 by 18 cap centred on the chosen segment, reaching slightly past the
        // channel above and below (13.5 to 31.5 against 15 to 30).
        drawCap(cr, {cx - 13, y0 + 13.5, cx + 13, y0 + 31.5}, 2.5, false, 0.02);
        cairo_set_line_width(cr, 0.6);
        for (int g = -2; g <= 2; ++g) {
            cairo_move_to(cr, cx + g * 3.0, y0 + 17);
            cairo_line_to(cr, cx + g * 3.0, y0 + 28);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
            cairo_stroke(cr);
            cairo_move_to(cr, cx + g * 3.0 + 0.6, y0 + 17);
            cairo_line_to(cr, cx + g * 3.0 + 0.6, y0 + 28);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void paintSliderTrack(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const Box slot{2, 6.5, w - 2, 9.5};
    roundedRect(cr, slot.left, slot.top, slot.w(), slot.h(), 1.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.95);
    cairo_fill(cr);
    drawGroove(cr, slot, 1.5);
    setColor(cr, kCreamDim);
    cairo_set_line_width(cr, 0.5);
    // Eleven ticks spaced evenly from x = 8 to w - 8; ticks 0, 5 and 10 are long. Each appears
    // below the slot from 13.5 downwards and above it ending at 3.9, both 1.8 long for long ticks
    // and 0.96 for short ones.
    for (int i = 0; i <= 10; ++i) {
        const double x = 8 + (w - 16) * i / 10.0;
        const double len = (i % 5 == 0) ? 3.0 : 1.6;
        cairo_move_to(cr, x, 13.5);
        cairo_line_to(cr, x, 13.5 + len * 0.6);
        cairo_stroke(cr);
        cairo_move_to(cr, x, 2.5 - len * 0.6 + 1.4);
        cairo_line_to(cr, x, 3.9);
        cairo_stroke(cr);
    }
}

void paintSliderHandle(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // A 10 by 12 cap at fixed coordinates with a thin cream grip line down its centre; nothing
    // here scales with the canvas size.
    drawCap(cr, {3, 2, 13, 14}, 2, false, 0.06);
    cairo_rectangle(cr, 7.5, 3.5, 1, 9);
    setColor(cr, kCream);
    cairo_fill(cr);
}

} // namespace artgen
