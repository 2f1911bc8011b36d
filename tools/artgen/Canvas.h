// A drawing surface for one image: cairo in unscaled units over pixels at twice the size.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

struct Rgb {
    double r, g, b;
};

// Images are drawn at scale 2 (the product draws them at half their pixel size), so all coordinates
// in the generator are the unscaled editor pixels that the layout uses.
class Canvas {
public:
    Canvas(int32_t widthPixels, int32_t heightPixels, bool rgb = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return image; }
    double width() const { return widthPixels / 2.0; }
    double height() const { return heightPixels / 2.0; }
    bool writePng(const std::string& path) const;

private:
    int32_t widthPixels;
    int32_t heightPixels;
    cairo_surface_t* image;
    cairo_t* context;
};

void setColor(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

enum class Align { Left, Centre, Right };
// Legend text with its visual centre at y; letterSpacing in units; bold selects the bold face.
void drawText(cairo_t* cr, const std::string& text, double x, double centreY, double size, Align align,
              bool bold = true, double letterSpacing = 0.0);

} // namespace artgen
