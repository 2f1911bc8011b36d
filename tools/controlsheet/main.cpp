// Controls sheet: renders every control kind in its states through the headless frame at 100 % and 200 %
// and stacks both pictures into one PNG.
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "tools/controlsheet/ControlSheet.h"

#include <cairo.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace Kelvorn;

constexpr int kGap = 24;    // pixels between the two renderings, holding the caption of the second
constexpr int kMargin = 24; // pixels above the first, holding its caption

// The sheet drawn at `zoom`, copied out of the frame's back buffer.
cairo_surface_t* renderAt(double zoom)
{
    // The frame's logical size is the sheet's. The picture's pixel size is read back from the back
    // buffer rather than computed from zoom.
    auto* frame = new guikit::Frame({0, 0, controlsheet::ControlSheet::kWidth, controlsheet::ControlSheet::kHeight});
    auto backend = std::make_unique<guikit::HeadlessPlatformFrame>();
    guikit::HeadlessPlatformFrame* platform = backend.get();
    frame->open(std::move(backend));
    frame->setZoom(zoom);
    cairo_surface_t* copy = nullptr;
    {
        // The sheet lives in the inner block, so it is destroyed while the frame is still open,
        // before frame->close().
        controlsheet::ControlSheet sheet(frame, platform);
        frame->idle();
        cairo_surface_t* back = frame->getBackBuffer();
        // Flushing completes all drawing on the back buffer before it is used as a copy source.
        cairo_surface_flush(back);
        // The copy is a new ARGB32 surface of the back buffer's own size. It outlives the frame,
        // which is closed before return, and the caller must destroy it.
        copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(back),
                                          cairo_image_surface_get_height(back));
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, back, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    frame->close();
    return copy;
}

// Draws a caption in light grey, bold, 14-point sans; y is the text baseline, which is why
// captions sit at 17 inside the 24-pixel bands.
void label(cairo_t* cr, double x, double y, const char* text)
{
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

} // namespace

int main(int argc, char** argv)
{
    std::string out = "out/controls-sheet.png";
    // Any argument other than "--out FILE", including "--out" given last, prints usage and exits
    // with 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: vt_controlsheet [--out FILE.png]\n");
            return 2;
        }
    }
    cairo_surface_t* single = renderAt(1.0);
    cairo_surface_t* twice = renderAt(2.0);
    const int w1 = cairo_image_surface_get_width(single);
    const int h1 = cairo_image_surface_get_height(single);
    const int w2 = cairo_image_surface_get_width(twice);
    const int h2 = cairo_image_surface_get_height(twice);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w1 > w2 ? w1 : w2, kMargin + h1 + kGap + h2);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    label(cr, 6, 17, "100 %");
    cairo_set_source_surface(cr, single, 0, kMargin);
    cairo_paint(cr);
    // The second caption's baseline lies 17 pixels into the gap below the first picture.
    label(cr, 6, kMargin + h1 + 17, "200 %");
    cairo_set_source_surface(cr, twice, 0, kMargin + h1 + kGap);
    cairo_paint(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, out.c_str());
    // All three surfaces are destroyed before the write status is checked, so the failure path
    // releases them too.
    cairo_surface_destroy(sheet);
    cairo_surface_destroy(single);
    cairo_surface_destroy(twice);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
