// The assembled panel for the artwork sheet, with a few controls lit to show both states.
#include "tools/artgen/Preview.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

// One image placed on the panel: the rectangle it covers, the spot in its image that lands on that
// rectangle's top-left, the opacity it is painted with, and whether it belongs to the extensions
// panel.
struct Piece {
    int32_t id;
    double left, top, right, bottom; // product area, unscaled
    double offsetX, offsetY;         // source offset of the frame, unscaled
    double alpha;
    bool extensions;
};

// Filmstrip frame offset as the knobs compute it.
void knobFrame(int frame, int frameCount, int columns, double frameSize, double& ox, double& oy)
{
    // Frames run down each column, so rows is the column height. With 299 frames in 18 columns
    // there are 17 rows; frame 149 is in column 149 / 17 = 8 and row 149 % 17 = 13, read from 384,
    // 624 at size 48.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(frameCount) / columns));
    ox = (frame / rows) * frameSize;
    oy = (frame % rows) * frameSize;
}

std::vector<Piece> pieces()
{
    std::vector<Piece> list;
    // value 0..1 picks the nearest of count frames. Example: 0.5 with 299 frames gives 298 * 0.5 +
    // 0.5 = 149.5, truncated to frame 149.
    auto knob = [&](int id, double l, double t, double size, double value, bool ext, int count = 299, int cols = 18) {
        double ox, oy;
        knobFrame(static_cast<int>((count - 1) * value + 0.5), count, cols, size, ox, oy);
        list.push_back({id, l, t, l + size, t + size, ox, oy, 1.0, ext});
    };
    knob(12131, 148.5, 34, 48, 0.5, false);
    knob(12131, 210, 34, 48, 0.62, false);
    knob(12131, 272.5, 34, 48, 0.35, false);
    knob(12131, 479.5, 34, 48, 0.5, false);
    knob(12133, 840, 34, 48, 0.2, false);
    knob(12133, 902, 34, 48, 0.7, false);
    knob(12133, 963.5, 34, 48, 0.0, false);
    list.push_back({12101, 1021, 19, 1093, 96, 0, 0, 1.0, false});
    knob(12133, 1026, 34, 48, 0.45, false);
    list.push_back({12153, 1080, 82, 1091, 94, 0, 0, 1.0, false});
    list.push_back({12154, 1080, 82, 1091, 94, 0, 0, 0.9, false});
    auto button = [&](int id, double l, double t, double w, double h, bool on, bool ext) {
        // A button's second state lies one height below the first, so an on button reads its image
        // from offsetY = h.
        list.push_back({id, l, t, l + w, t + h, 0, on ? h : 0, 1.0, ext});
    };
    button(12130, 102, 59.5, 31, 47, false, false);
    button(12130, 336.5, 59.5, 31, 47, true, false);
    button(12130, 375.5, 59.5, 31, 47, false, false);
    button(12130, 415, 59.5, 31, 47, false, false);
    button(12130, 539, 59.5, 31, 47, false, false);
    button(12152, 1114, 59.5, 31, 47, true, false);
    button(12155, 616, 29, 22, 16, false, false);
    button(12400, 195, 22, 17, 15, false, false);
    button(12165, 150, 6, 386, 11, false, false);
    button(12145, 467.5, 82, 11, 12, false, false);
    list.push_back({12146, 55, 26.5, 66, 89, 0, 0, 1.0, false});
    // The meter piece is 62.5 tall, and this second piece covers its lower 60%, from 25 down. It
    // reads the same rows of the next 62.5-tall frame, so the lower part shows that frame and the
    // upper part the first.
    list.push_back({12146, 55, 26.5 + 62.5 * 0.4, 66, 89, 0, 62.5 + 62.5 * 0.4, 1.0, false});
    list.push_back({12139, 583, 45, 619, 85, 0, 0, 1.0, false});
    list.push_back({12170, 619, 45.5, 636, 80.5, 0, 0, 1.0, false});
    list.push_back({12138, 636, 45, 672, 85, 0, 80, 1.0, false});
    list.push_back({150, 679, 33, 811, 83, 0, 0, 1.0, false});
    // Each digit piece is 22 wide, placed 22 apart, and reads the frame at 30 * digit in a column
    // of 30-tall frames.
    const int digits[5] = {10, 10, 3, 7, 5};
    for (int i = 0; i < 5; ++i)
        list.push_back({12140, 684.0 + 22 * i, 42.5, 706.0 + 22 * i, 72.5, 0, 30.0 * digits[i], 1.0, false});
    list.push_back({143, 689, 35.5, 771, 42.5, 0, 7, 1.0, false});
    list.push_back({145, 775, 35.5, 794, 42.5, 0, 0, 1.0, false});
    list.push_back({148, 728, 72.5, 760, 79.5, 0, 0, 1.0, false});
    list.push_back({149, 760, 72.5, 793, 79.5, 0, 0, 1.0, false});
    list.push_back({12147, 794, 36, 808, 52, 0, 0, 1.0, false});
    list.push_back({12143, 794, 36, 808, 52, 0, 0, 1.0, false});
    list.push_back({12144, 794, 52, 808, 80, 0, 28, 1.0, false});
    list.push_back({12142, 679, 33, 811, 83, 0, 0, 1.0, false});
    // Extensions panel.
    knob(12121, 95, 155, 43, 0.5, true);
    knob(12121, 370, 155, 43, 0.8, true);
    knob(12120, 1085, 164, 23, 0.25, true);
    list.push_back({12160, 154, 164, 317, 204, 0, 40, 1.0, true});
    list.push_back({12160, 663, 164, 826, 204, 0, 0, 1.0, true});
    button(130, 483, 164, 41, 40, false, true);
    button(130, 1030, 164, 41, 40, true, true);
    button(130, 968, 164, 41, 40, false, true);
    button(12155, 49.5, 192, 22, 16, true, true);
    list.push_back({12156, 45, 161, 56, 173, 0, 0, 1.0, true});
    // The second image of each pair is laid over the first at a different opacity: 0.8 on the left
    // spot and 0.2 on the right.
    list.push_back({12157, 45, 161, 56, 173, 0, 0, 0.8, true});
    list.push_back({12156, 66, 161, 77, 173, 0, 0, 1.0, true});
    list.push_back({12157, 66, 161, 77, 173, 0, 0, 0.2, true});
    button(12166, 87, 128, 57, 11, false, true);
    button(12167, 486, 144, 34, 13, false, true);
    button(12168, 49, 183, 23, 9, false, true);
    return list;
}

// l, t, r and b are unscaled, so l + r and t + b give the box centre at twice the scale. Half the
// advance width centres the text and the 6 lowers the baseline; cairo_new_path then drops the
// current point that show_text leaves.
void valueText(cairo_t* cr, const char* text, double l, double t, double r, double b, double x, double y)
{
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_set_source_rgb(cr, 160 / 255.0, 160 / 255.0, 160 / 255.0);
    cairo_move_to(cr, x + (l + r) - e.x_advance / 2, y + (t + b) + 6);
    cairo_show_text(cr, text);
    cairo_new_path(cr);
}

} // namespace

// Product-area units are drawn at twice the scale from x, y. images must hold every id used,
// including the chosen background, or at() throws std::out_of_range.
void drawAssembledPanel(cairo_t* cr, const std::map<int32_t, cairo_surface_t*>& images, double x, double y,
                        bool extensionsShown)
{
    cairo_set_source_surface(cr, images.at(extensionsShown ? 12100 : 12110), x, y);
    cairo_paint(cr);
    for (const Piece& p : pieces()) {
        // Extension pieces are skipped on the background that hides them.
        if (p.extensions && !extensionsShown)
            continue;
        cairo_save(cr);
        // Clip to the piece's rectangle, then place the whole image so its offset lands on the
        // rectangle's corner; only that part shows, at the piece's opacity. save/restore drops the
        // clip before the next piece.
        cairo_rectangle(cr, x + p.left * 2, y + p.top * 2, (p.right - p.left) * 2, (p.bottom - p.top) * 2);
        cairo_clip(cr);
        cairo_set_source_surface(cr, images.at(p.id), x + (p.left - p.offsetX) * 2, y + (p.top - p.offsetY) * 2);
        cairo_paint_with_alpha(cr, p.alpha);
        cairo_restore(cr);
    }
    // Value texts as the editor writes them on the plates.
    const char* texts[] = {"0.0 dB", "+2.4 dB", "41 %", "50 %", "1.20", "62 %", "SINE"};
    // texts[i] goes on boxes[i], and both lists must keep seven entries to match the loop.
    const double boxes[][4] = {{148.5, 83, 196.5, 97}, {210, 83, 258, 97}, {272.5, 83, 320.5, 97},
                               {479.5, 83, 527.5, 97}, {840, 83, 888, 97}, {902, 83, 950, 97},
                               {963.5, 83, 1011.5, 97}};
    for (int i = 0; i < 7; ++i)
        valueText(cr, texts[i], boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3], x, y);
    valueText(cr, "2.1 Hz", 1026, 83, 1074, 97, x, y);
    // These plates lie on the extensions panel, so they get text only when it is shown.
    if (extensionsShown) {
        valueText(cr, "-12 dB", 95, 201, 138, 215, x, y);
        valueText(cr, "8.0 k", 370, 201, 413, 215, x, y);
    }
}

} // namespace artgen
