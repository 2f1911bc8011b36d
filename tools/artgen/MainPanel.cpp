// The rack front panel: texture, screws, legends and scales at every control, the extensions half.
#include "tools/artgen/MainPanel.h"

#include "tools/artgen/Layout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/PanelParts.h"
#include "tools/artgen/Texture.h"

#include <cmath>

namespace artgen {

namespace {

// Linear search of controlLayout by the editor's field name. A name that is not there gives an
// all-zero box, so its legend or groove lands at the panel's top-left corner and nothing reports
// the miss.
Box find(const std::string& name)
{
    for (const Placed& p : controlLayout())
        if (p.name == name)
            return p.box;
    return {0, 0, 0, 0};
}

// The scale always has eleven ticks over the knob's sweep. The legend is centred on the knob at
// the caller's fixed height, not at a distance from the knob box.
void knobWithLegend(cairo_t* cr, const std::string& control, const std::string& legend, double legendY)
{
    const Box b = find(control);
    drawKnobScale(cr, b, 11);
    drawLegend(cr, legend, b.cx(), legendY);
}

// The legend sits 5 units above the button's top edge in 6-unit type, centred on the button.
void buttonLegend(cairo_t* cr, const std::string& control, const std::string& legend)
{
    const Box b = find(control);
    drawLegend(cr, legend, b.cx(), b.top - 5.0, 6.0);
}

// Everything here is painted on both backgrounds, in unscaled product-area units.
void paintUpperHalf(cairo_t* cr)
{
    // Knob legends sit between the global indicator strip and the scales.
    knobWithLegend(cr, "inputKnob", "INPUT", 26);
    knobWithLegend(cr, "outputKnob", "OUTPUT", 26);
    knobWithLegend(cr, "feedbackKnob", "FEEDBACK", 26);
    knobWithLegend(cr, "mixKnob", "MIX", 26);
    knobWithLegend(cr, "manualVcoKnob", "MANUAL VCO", 26);
    knobWithLegend(cr, "depthKnob", "DEPTH", 26);
    knobWithLegend(cr, "waveformKnob", "WAVEFORM", 26);
    // Scale ends of the waveform knob.
    const Box wave = find("waveformKnob");
    setColor(cr, kCreamDim);
    // SIN is right-aligned just left of the knob box and ENV left-aligned just right of it, both 2
    // units above its bottom, at the two ends of the sweep.
    drawText(cr, "SIN", wave.left - 1, wave.bottom - 2, 4.6, Align::Right, true);
    drawText(cr, "ENV", wave.right + 1, wave.bottom - 2, 4.6, Align::Left, true);
    // There is one plate per distinct knob place in the main container. valueBoxLayout already
    // drops twins that share a plate, so none is painted twice.
    for (const Box& box : valueBoxLayout(false))
        drawValuePlate(cr, box);

    buttonLegend(cr, "delayX2Button",
                 "DELAY \xC3\x97"
                 "2");
    buttonLegend(cr, "hiCutButton", "HI CUT");
    buttonLegend(cr, "feedbackInvertButton", "FB \xC3\x98");
    buttonLegend(cr, "delayInvertButton", "DLY \xC3\x98");
    buttonLegend(cr, "infRepeatButton", "INFINITE");
    buttonLegend(cr, "processButton", "PROCESS");
    // The bypass lamp's legend uses a fixed height of 99.5 rather than the lamp's box, in smaller
    // type.
    drawLegend(cr, "BYPASS", find("bypassLamp").cx(), 99.5, 4.8);

    // Global button and its legend.
    const Box global = find("globalButton");
    drawGroove(cr, {global.left - 1, global.top - 1, global.right + 1, global.bottom + 1}, 1.5);

    // Headroom meter: a dB scale on its left, the name under it.
    const Box meter = find("headroomMeter");
    drawGroove(cr, {meter.left - 1.5, meter.top - 1.5, meter.right + 1.5, meter.bottom + 1.5}, 1.5);
    // The five marks are centred in five equal bands down the meter, at meter.top + h / 5 * (i +
    // 0.5). A meter 50 tall gets marks 5, 15, 25, 35 and 45 below its top.
    const char* marks[] = {"0", "-6", "-12", "-18", "-24"};
    setColor(cr, kCreamDim);
    for (int i = 0; i < 5; ++i)
        drawText(cr, marks[i], meter.left - 3, meter.top + meter.h() / 5.0 * (i + 0.5), 4.4, Align::Right, true);
    // HEADROOM is shifted 4 units left of the meter's centre.
    drawLegend(cr, "HEADROOM", meter.cx() - 4, 98, 5.0);

    // Delay nudge cluster, clock switch and the read-out bezel.
    const Box up = find("delayUpButton");
    const Box down = find("delayDownButton");
    // One groove runs around both nudge buttons, from the up button's top-left to the down
    // button's bottom-right with a 2-unit margin. This only encloses both when the up button lies
    // above or left of the down one.
    drawGroove(cr, {up.left - 2, up.top - 2, down.right + 2, down.bottom + 2}, 3);
    drawLegend(cr, "DELAY", (up.left + down.right) * 0.5, 93, 6.0);
    const Box clock = find("clockModeButton");
    drawGroove(cr, {clock.left - 1, clock.top - 1, clock.right + 1, clock.bottom + 1}, 1.5);
    setColor(cr, kCream);
    // CLOCK is right-aligned 3 units left of the switch and the symbol left-aligned 3 units right
    // of it, both on the switch's vertical centre.
    drawText(cr, "CLOCK", clock.left - 3, clock.cy(), 5.6, Align::Right, true, 0.6);
    drawText(cr, "\xE2\x99\xAA", clock.right + 3, clock.cy() + 0.5, 8, Align::Left, false);
    const Box readout = kReadout;
    // The bezel is 4 units larger than the read-out on every side. Its shadow is painted first, so
    // the bezel covers all but the shadow's offset edge.
    drawShadow(cr, {readout.left - 4, readout.top - 4, readout.right + 4, readout.bottom + 4}, 4, 2.5, 0.5);
    roundedRect(cr, readout.left - 4, readout.top - 4, readout.w() + 8, readout.h() + 8, 4);
    // A vertical gradient over the bezel's height runs from light grey at the top through mid-dark
    // to nearly black at the bottom. The pattern is released right after the fill that uses it.
    cairo_pattern_t* bezel = cairo_pattern_create_linear(0, readout.top - 4, 0, readout.bottom + 4);
    cairo_pattern_add_color_stop_rgb(bezel, 0, 0.30, 0.30, 0.32);
    cairo_pattern_add_color_stop_rgb(bezel, 0.5, 0.12, 0.12, 0.13);
    cairo_pattern_add_color_stop_rgb(bezel, 1, 0.05, 0.05, 0.06);
    cairo_set_source(cr, bezel);
    cairo_fill(cr);
    cairo_pattern_destroy(bezel);
    // The caption sits at a fixed height of 25 above the read-out and the format list at 93 below,
    // both centred on it.
    drawLegend(cr, "DELAY TIME", readout.cx(), 25, 6.0);
    setColor(cr, kCreamDim);
    drawText(cr, "MS \xC2\xB7 BPM \xC2\xB7 NOTE", readout.cx(), 93, 5.0, Align::Centre, true, 0.6);

    // LFO panel recess (the panel images are drawn inside it).
    const Box lfo = kLfoPanel;
    // Only the recess is drawn here; paintLfoPanel paints the panel face that goes inside it.
    drawGroove(cr, {lfo.left - 1, lfo.top - 1, lfo.right + 1, lfo.bottom + 1}, 3);

    // Product name and maker on the About hot spot.
    const Box about = kAboutSpot;
    setColor(cr, kCream);
    // The name goes 9 units below the spot's top, then a rule inset 8 units at 16.5, then the
    // maker's name at 23.5 with wider spacing.
    drawText(cr, "VANTOR TAVINE", about.cx(), about.top + 9, 8.4, Align::Centre, true, 0.7);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, about.left + 8, about.top + 16.5);
    cairo_line_to(cr, about.right - 8, about.top + 16.5);
    cairo_stroke(cr);
    drawText(cr, "KELVORN", about.cx(), about.top + 23.5, 6.2, Align::Centre, true, 2.0);
}

// Called only with the extensions shown, over the lower half that otherwise holds the nameplate.
void paintExtensions(cairo_t* cr)
{
    // A machined step separates the extensions from the main controls.
    cairo_set_line_width(cr, 1.0);
    // A dark line with a faint light line one unit below it reads as a step. The half-unit offsets
    // keep each 1-unit stroke on one pixel row, and the lines run from 8 to 1184, leaving 8 units
    // at each side of the 1192-wide panel.
    cairo_move_to(cr, 8, kExtensionsTop + 0.5);
    cairo_line_to(cr, 1184, kExtensionsTop + 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, kExtensionsTop + 1.5);
    cairo_line_to(cr, 1184, kExtensionsTop + 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    cairo_stroke(cr);

    // Printed rules between the groups of the lower half, as on the unit's silk screen.
    setColor(cr, kCreamDim, 0.45);
    cairo_set_line_width(cr, 0.6);
    // These x positions are fixed rather than taken from the layout; each rule is nudged by 0.3
    // and runs from y 132 to 218.
    for (double x : {146.0, 340.0, 450.0, 580.0, 910.0, 1116.0}) {
        cairo_move_to(cr, x + 0.3, 132);
        cairo_line_to(cr, x + 0.3, 218);
        cairo_stroke(cr);
    }
    knobWithLegend(cr, "referenceLevelKnob", "REF LEVEL", 146);
    knobWithLegend(cr, "hiCutCutoffKnob", "HI CUT FREQ", 146);
    // PHASE sits lower than the other two legends, at 156.
    knobWithLegend(cr, "lfoOffsetKnob", "PHASE", 156);
    for (const Box& box : valueBoxLayout(true))
        drawValuePlate(cr, box);

    // The two four-position switches: position names above each segment, the switch name below.
    auto switchLegends = [cr](const Box& b, const char* name, const char* const* positions) {
        for (int i = 0; i < 4; ++i) {
            const double cx = b.left + b.w() * (i + 0.5) / 4.0;
            setColor(cr, kCream);
            drawText(cr, positions[i], cx, b.top - 5, 5.2, Align::Centre, true, 0.4);
        }
        drawLegend(cr, name, b.cx(), b.bottom + 8, 6.0);
    };
    const char* modes[] = {"CLEAN", "LEGACY", "LIMS", "FULL"};
    const char* directions[] = {"FORWARD", "BACKWARD", "REVERSE", "BOUNCE"};
    switchLegends(find("processingModeSwitch"), "PROCESSING", modes);
    switchLegends(find("directionSwitch"), "DIRECTION", directions);

    // These three put their legend 8 units below the control instead of above it.
    for (const auto& [control, legend] : {std::pair<const char*, const char*>{"bypassButton", "BYPASS"},
                                          {"lfoSyncButton", "LFO SYNC"},
                                          {"envInvertButton", "ENV \xC3\x98"}}) {
        const Box b = find(control);
        drawLegend(cr, legend, b.cx(), b.bottom + 8, 6.0);
    }
    const Box gr1 = find("gainReductionLed1");
    const Box gr2 = find("gainReductionLed2");
    // One legend is centred across both gain-reduction LEDs, from the left edge of the first to
    // the right edge of the second.
    drawLegend(cr, "GAIN RED.", (gr1.left + gr2.right) * 0.5, 154, 5.2);
    drawLegend(cr, "SENS", find("sensitivityButton").cx(), 214, 5.2);
    // A fixed recess, not tied to any control in the layout.
    drawGroove(cr, {44, 149, 78, 219}, 3);

    // Wording at the panel's open middle, where no control sits.
    setColor(cr, kCreamDim);
    drawText(cr, "ENVELOPE", 93, 222, 4.6, Align::Centre, true, 0.8);
    drawText(cr, "MODULATION", 1013, 222, 4.6, Align::Centre, true, 0.8);

    // "LESS" on the spot that hides the panel.
    const Box t = kExtensionsToggle;
    // A groove around the toggle spot, then LESS above a small triangle. Its tip at cy + 3 lies
    // above its base at cy + 7, so it points up.
    drawGroove(cr, t, 3);
    setColor(cr, kCream);
    drawText(cr, "LESS", t.cx(), t.cy() - 3, 6.0, Align::Centre, true, 0.8);
    cairo_move_to(cr, t.cx() - 4, t.cy() + 7);
    cairo_line_to(cr, t.cx() + 4, t.cy() + 7);
    cairo_line_to(cr, t.cx(), t.cy() + 3);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Drawn instead of paintExtensions. The plate and the maker's text use fixed coordinates, but the
// toggle comes from the layout, so MORE lands where LESS does on the other background.
void paintNameplate(cairo_t* cr)
{
    // With the extensions hidden the lower half carries the unit's name plate.
    const Box plate{180, 136, 1010, 214};
    // Shadow first, then the rounded plate with a fill that darkens slightly downward, then a
    // groove inset 4 units.
    drawShadow(cr, plate, 5, 2.5, 0.4);
    roundedRect(cr, plate.left, plate.top, plate.w(), plate.h(), 5);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, plate.top, 0, plate.bottom);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.115, 0.115, 0.122);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.080, 0.080, 0.086);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    drawGroove(cr, {plate.left + 4, plate.top + 4, plate.right - 4, plate.bottom - 4}, 3);
    setColor(cr, kCream);
    drawText(cr, "VANTOR TAVINE", plate.cx(), plate.cy() - 8, 30, Align::Centre, true, 9);
    setColor(cr, kAmber);
    // An amber rule 340 wide is centred on the plate, 12 below its centre, between the title and
    // the subtitle line at 22 below.
    cairo_rectangle(cr, plate.cx() - 170, plate.cy() + 12, 340, 1.2);
    cairo_fill(cr);
    setColor(cr, kCreamDim);
    drawText(cr, "STEREO DIGITAL DELAY  \xC2\xB7  VCO MODULATION  \xC2\xB7  14-BIT", plate.cx(), plate.cy() + 22, 7.0,
             Align::Centre, true, 1.6);
    setColor(cr, kCream);
    drawText(cr, "KELVORN", 1080, 175, 9, Align::Centre, true, 3);

    const Box t = kExtensionsToggle;
    drawGroove(cr, t, 3);
    setColor(cr, kCream);
    drawText(cr, "MORE", t.cx(), t.cy() - 3, 6.0, Align::Centre, true, 0.8);
    // The base is at cy + 3 and the tip at cy + 7, so this triangle points down, the reverse of
    // the one under LESS.
    cairo_move_to(cr, t.cx() - 4, t.cy() + 3);
    cairo_line_to(cr, t.cx() + 4, t.cy() + 3);
    cairo_line_to(cr, t.cx(), t.cy() + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
}

} // namespace

// The texture goes down first with no offset, since this canvas covers the whole panel. Everything
// else is painted over it in call order, so the order decides what lies on top.
void paintMainPanel(Canvas& canvas, bool extensionsShown)
{
    paintPanelTexture(canvas, 0, 0);
    cairo_t* cr = canvas.cr();
    // Edge light and shade of the panel's bevel.
    cairo_set_line_width(cr, 1.0);
    // Half-unit offsets put each 1-unit line on a single pixel row: light along the top edge, dark
    // along the bottom.
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, canvas.width(), 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, canvas.height() - 0.5);
    cairo_line_to(cr, canvas.width(), canvas.height() - 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke(cr);
    // Four corner screws with slot angles in radians, each different so the heads do not look
    // identical.
    drawScrew(cr, 14, 11, 4.2, 0.4);
    drawScrew(cr, 14, 221, 4.2, 2.1);
    drawScrew(cr, 1178, 11, 4.2, 1.2);
    drawScrew(cr, 1178, 221, 4.2, 2.7);
    paintUpperHalf(cr);
    if (extensionsShown)
        paintExtensions(cr);
    else
        paintNameplate(cr);
}

// The canvas covers only the LFO panel, so drawing uses panel-local coordinates. The texture call
// gets the panel's place on the main panel, just as paintMainPanel passes 0, 0 for the whole
// panel.
void paintLfoPanel(Canvas& canvas, bool notePanel)
{
    const Box panel = kLfoPanel;
    paintPanelTexture(canvas, panel.left, panel.top);
    cairo_t* cr = canvas.cr();
    // A slightly darker inset with its own frame, so the two panels read as one swappable module.
    roundedRect(cr, 0.5, 0.5, panel.w() - 1, panel.h() - 1, 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill(cr);
    drawGroove(cr, {1, 1, panel.w() - 1, panel.h() - 1}, 3);
    drawLegend(cr, notePanel ? "LFO NOTE" : "LFO RATE", 29, 8, 6.0);
    // A 48-unit knob square centred at 29, 39; the legend at x 29 is centred over it.
    const Box knob{5, 15, 53, 63};
    if (notePanel) {
        // The encoder turns endlessly: a full ring of fine ticks.
        setColor(cr, kCream, 0.7);
        cairo_set_line_width(cr, 0.5);
        // There are 24 ticks, one every 15 degrees (pi / 12), from radius 20.5 to 23.2, just
        // inside the 24-unit half-width of the knob square.
        for (int i = 0; i < 24; ++i) {
            const double a = i * M_PI / 12.0;
            cairo_move_to(cr, knob.cx() + std::cos(a) * 20.5, knob.cy() + std::sin(a) * 20.5);
            cairo_line_to(cr, knob.cx() + std::cos(a) * 23.2, knob.cy() + std::sin(a) * 23.2);
            cairo_stroke(cr);
        }
        // The note panel's plate is 10 tall (66 to 76), against 14 tall (64 to 78) on the rate
        // panel.
        drawValuePlate(cr, {5, 66, 53, 76});
    } else {
        // The rate knob gets the same 11-tick scale as the main panel's knobs.
        drawKnobScale(cr, knob, 11);
        drawValuePlate(cr, {5, 64, 53, 78});
    }
    // The LED's bezel and its legend.
    setColor(cr, kCreamDim);
    // Caption under the LED spot, at fixed panel-local coordinates.
    drawText(cr, notePanel ? "SYNC" : "RATE", 64.5, 58.5, 4.2, Align::Centre, true, 0.3);
}

} // namespace artgen
