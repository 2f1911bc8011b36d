// Canvas and text helpers of the artwork generator.
#include "tools/artgen/Canvas.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {

Canvas::Canvas(int32_t w, int32_t h, bool rgb)
    : widthPixels(w), heightPixels(h),
      image(cairo_image_surface_create(rgb ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h)),
      context(cairo_create(image))
{
    cairo_scale(context, 2.0, 2.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

Canvas::~Canvas()
{
    cairo_destroy(context);
    cairo_surface_destroy(image);
}

bool Canvas::writePng(const std::string& path) const
{
    cairo_surface_flush(image);
    if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32) {
        // Cairo stores a fully opaque surface as an RGB PNG, but the product's images are RGBA: the last
        // pixel is made a shade translucent (alpha 254), which no one can see.
        unsigned char* data = cairo_image_surface_get_data(image);
        auto* last = reinterpret_cast<uint32_t*>(data + (heightPixels - 1) * cairo_image_surface_get_stride(image)) +
                     (widthPixels - 1);
        if ((*last >> 24) == 255) {
            auto scale = [](uint32_t c) { return c * 254 / 255; };
            *last = (254u << 24) | (scale((*last >> 16) & 0xFF) << 16) | (scale((*last >> 8) & 0xFF) << 8) |
                    scale(*last & 0xFF);
            cairo_surface_mark_dirty(image);
        }
    }
    return cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void setColor(cairo_t* cr, const Rgb& c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    const double r = std::min(radius, std::min(w, h) * 0.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// The text cut into UTF-8 characters by their lead bytes (a cut-off last one stays as it is), drawn one by one
// so that the letter spacing goes between them.
std::vector<std::string> utf8Glyphs(const std::string& text)
{
    std::vector<std::string> glyphs;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        glyphs.push_back(text.substr(i, len));
        i += len;
    }
    return glyphs;
}

} // namespace

void drawText(cairo_t* cr, const std::string& text, double x, double centreY, double size, Align align, bool bold,
              double letterSpacing)
{
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    // Width with the extra spacing between letters.
    const std::vector<std::string> glyphs = utf8Glyphs(text);
    double total = 0.0;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, glyphs[k].c_str(), &e);
        total += e.x_advance + (k + 1 < glyphs.size() ? letterSpacing : 0.0);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Capitals are centred: their height is about 0.72 of the font size.
    const double baseline = centreY + size * 0.36;
    double pen = align == Align::Left ? x : (align == Align::Right ? x - total : x - total * 0.5);
    for (const std::string& glyph : glyphs) {
        cairo_move_to(cr, pen, baseline);
        cairo_show_text(cr, glyph.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, glyph.c_str(), &e);
        pen += e.x_advance + letterSpacing;
    }
    cairo_new_path(cr);
}

} // namespace artgen
