// Artwork sheet: backgrounds at their pixel size with the layout drawn over them, then a grid of images.
#include "tools/artgen/Sheet.h"

#include "gui/resources/BitmapResourceIds.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Layout.h"
#include "tools/artgen/Preview.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace artgen {

namespace {

// Sheet width in pixels; with the margin and cell size it fixes the grid at (2480 - 48) / 300 =
// 8.1, so 8 columns.
constexpr double kSheetWidth = 2480;
constexpr double kMargin = 48;
constexpr double kCell = 300;

// Draws text in the caption grey with its baseline at (x, y), then clears the path so the point
// left by the text does not join the next shape.
void caption(cairo_t* cr, const std::string& text, double x, double y, double size)
{
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.92, 0.90, 0.85);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

// Paints a background at its own pixel size with its top-left at (kMargin, y), then outlines every
// layout rectangle, doubled, in the legend colours; extension controls and extension value boxes
// appear only when extensions is true.
void background(cairo_t* cr, cairo_surface_t* image, double y, bool extensions)
{
    cairo_set_source_surface(cr, image, kMargin, y);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1.5);
    for (const Placed& p : controlLayout()) {
        if (p.extensions && !extensions)
            continue;
        // Layout rectangles are unscaled; the image is drawn at its pixel size, twice as large.
        cairo_rectangle(cr, kMargin + p.box.left * 2, y + p.box.top * 2, p.box.w() * 2, p.box.h() * 2);
        if (p.extensions)
            cairo_set_source_rgba(cr, 0.2, 0.9, 1.0, 0.9);
        else
            cairo_set_source_rgba(cr, 1.0, 0.25, 0.8, 0.9);
        cairo_stroke(cr);
    }
    for (const Box& b : valueBoxLayout(false)) {
        cairo_rectangle(cr, kMargin + b.left * 2, y + b.top * 2, b.w() * 2, b.h() * 2);
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.2, 0.8);
        cairo_stroke(cr);
    }
    if (extensions)
        for (const Box& b : valueBoxLayout(true)) {
            cairo_rectangle(cr, kMargin + b.left * 2, y + b.top * 2, b.w() * 2, b.h() * 2);
            cairo_set_source_rgba(cr, 1.0, 0.9, 0.2, 0.8);
            cairo_stroke(cr);
        }
}

} // namespace

bool renderArtworkSheet(const std::string& folder, const std::string& sheetPath)
{
    // A file that fails to read is still stored, so the map keeps one entry per spec and every
    // entry is destroyed at the end.
    std::map<int32_t, cairo_surface_t*> images;
    bool complete = true;
    for (const QelImageSpec& spec : kEmbeddedImageSpecs) {
        const std::string path = folder + "/" + std::to_string(spec.id) + ".png";
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artwork sheet: cannot read %s\n", path.c_str());
            complete = false;
        }
        images[spec.id] = image;
    }
    const int columns = static_cast<int>((kSheetWidth - kMargin) / kCell);
    // The two backgrounds, 12100 and 12110, fill the bands above and are left out of the grid.
    const int others = static_cast<int>(kEmbeddedImageSpecs.size()) - 2;
    // The grid starts below four bands, each 465 + 70 = 535 pixels apart: 48 + 4 * 535 + 40 =
    // 2228.
    const double gridTop = kMargin + 4 * (465 + 70) + 40;
    // Rows are rounded up and each takes kCell + 20 pixels: with 20 grid images, (20 + 7) / 8 = 3
    // rows give 2228 + 960 + 48 = 3236.
    const double height = gridTop + ((others + columns - 1) / columns) * (kCell + 20) + kMargin;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kSheetWidth), static_cast<int>(height));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.09, 0.09, 0.1);
    cairo_paint(cr);
    caption(cr, "12100  extensions shown  (magenta: main controls, cyan: extensions, yellow: value boxes)", kMargin,
            kMargin - 12, 22);
    background(cr, images[12100], kMargin, true);
    caption(cr, "12110  extensions hidden", kMargin, kMargin + 465 + 58, 22);
    background(cr, images[12110], kMargin + 465 + 70, false);

    caption(cr, "assembled: 12100 with the controls' frames in place", kMargin, kMargin + 2 * (465 + 70) - 12, 22);
    drawAssembledPanel(cr, images, kMargin, kMargin + 2 * (465 + 70), true);
    caption(cr, "assembled: 12110", kMargin, kMargin + 3 * (465 + 70) - 12, 22);
    drawAssembledPanel(cr, images, kMargin, kMargin + 3 * (465 + 70), false);

    // Counts only the images placed in the grid, so the skipped backgrounds leave no empty cells.
    int index = 0;
    for (const QelImageSpec& spec : kEmbeddedImageSpecs) {
        if (spec.id == 12100 || spec.id == 12110)
            continue;
        const double x = kMargin + (index % columns) * kCell;
        const double y = gridTop + (index / columns) * (kCell + 20);
        ++index;
        // Checkerboard behind the image, so transparency shows.
        for (int cy = 0; cy < 28; ++cy)
            for (int cx = 0; cx < 28; ++cx) {
                cairo_rectangle(cr, x + cx * 10, y + cy * 10, 10, 10);
                const double shade = ((cx + cy) % 2) ? 0.30 : 0.36;
                cairo_set_source_rgb(cr, shade, shade, shade);
                cairo_fill(cr);
            }
        // Small images are magnified (up to four times) so their details can be seen.
        const double scale = std::min(4.0, 280.0 / std::max(spec.width, spec.height));
        // The 280-pixel limit matches the 28 x 28 checkerboard of 10-pixel squares: a 35 x 35
        // image would fit eight times but is capped at 4 (140 pixels), while a 560 x 100 image is
        // drawn at 0.5.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, images[spec.id], 0, 0);
        cairo_paint(cr);
        // Restoring undoes the translate and scale, so the caption at y + 296, in the 20 pixels
        // below the cell, uses sheet coordinates.
        cairo_restore(cr);
        char label[64];
        std::snprintf(label, sizeof label, "%d  (%d x %d)", spec.id, spec.width, spec.height);
        caption(cr, label, x, y + 296, 16);
    }
    // The context goes before the flush and write; the sheet is still written when images were
    // missing, and the result reports both kinds of failure.
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    const bool written = cairo_surface_write_to_png(sheet, sheetPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    for (auto& [id, image] : images)
        cairo_surface_destroy(image);
    return complete && written;
}

} // namespace artgen
