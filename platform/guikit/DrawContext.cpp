// Kit draw context on cairo: every operation maps local unscaled coordinates through offset and zoom.
#include "platform/guikit/DrawContext.h"

#include "platform/guikit/FontDesc.h"
#include "platform/guikit/TextEncoding.h"

#include <cairo.h>

#include <cmath>

namespace Kelvorn::guikit {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Device pixels of the whole surface, read from an unrestricted clip.
Rect deviceExtents(cairo_t* cr)
{
    // Under an identity matrix with the clip reset, the clip extents are the whole surface in
    // device pixels. The save and restore put back the caller's matrix and clip.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2, y2};
}

} // namespace

// A zoom that is zero or negative falls back to 1.0, so the later divisions by scale never divide
// by zero.
DrawContext::DrawContext(cairo_surface_t* target, double zoom)
    : surface(cairo_surface_reference(target)), cr(cairo_create(target)), scale(zoom > 0.0 ? zoom : 1.0)
{
    // Unhinted metrics keep text widths proportional to the zoom, so layouts do not shift when zooming.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const Rect device = deviceExtents(cr);
    // The first clip is the whole surface, divided down to unscaled surface units.
    state.clip = {device.left / scale, device.top / scale, device.right / scale, device.bottom / scale};
    setDrawMode(kAliasing);
    cairo_set_line_width(cr, state.lineWidth);
    // The matrix must be set before any path is built, because cairo turns path coordinates into
    // device space as they are added.
    applyTransform();
}

DrawContext::~DrawContext()
{
    // Every saved state holds its own font reference, taken in saveGlobalState, so each one is
    // released here.
    releaseFont(state.font);
    for (State& saved : savedStates)
        releaseFont(saved.font);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

Rect DrawContext::getSurfaceRect() const
{
    const Rect device = deviceExtents(cr);
    // Subtracting the offset turns surface units into local coordinates. With an offset of (10,
    // 0), a surface starting at 0 is reported starting at -10.
    return Rect{device.left / scale, device.top / scale, device.right / scale, device.bottom / scale}.offset(
        -state.offset.x, -state.offset.y);
}

void DrawContext::beginDraw()
{
    applyTransform();
    applyClip();
}

void DrawContext::endDraw()
{
    cairo_surface_flush(surface);
}

void DrawContext::saveGlobalState()
{
    // The pushed copy shares the font pointer, so it takes its own reference. restoreGlobalState
    // and the destructor each drop one.
    if (state.font)
        state.font->remember();
    savedStates.push_back(state);
}

void DrawContext::restoreGlobalState()
{
    if (savedStates.empty())
        return;
    // The current state's font reference is released before the saved copy, with the reference it
    // owns, replaces it.
    releaseFont(state.font);
    state = savedStates.back();
    savedStates.pop_back();
    // Antialias, line width, matrix and clip live in cairo as well as in State, so they are pushed
    // back to cairo here. Colours, alpha and font are applied at each draw instead.
    setDrawMode(state.drawMode);
    cairo_set_line_width(cr, state.lineWidth);
    applyTransform();
    applyClip();
}

void DrawContext::setOffset(const Point& offset)
{
    state.offset = offset;
    applyTransform();
}

void DrawContext::setGlobalAlpha(float alpha)
{
    state.globalAlpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
}

void DrawContext::setDrawMode(DrawMode mode)
{
    // Any value other than kAntiAliasing is stored as kAliasing.
    state.drawMode = mode == kAntiAliasing ? kAntiAliasing : kAliasing;
    cairo_set_antialias(cr, state.drawMode == kAntiAliasing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void DrawContext::setLineWidth(double width)
{
    state.lineWidth = width;
    cairo_set_line_width(cr, width);
}

void DrawContext::setFont(FontDesc* font, double size, int32_t style)
{
    // The new font is remembered before the old one is released. Setting the same font again
    // therefore never drops its count to zero in between.
    if (font)
        font->remember();
    releaseFont(state.font);
    state.font = font;
    // A zero or negative size, or a negative style, falls back to the description's own value.
    // With no font both values are 0.
    state.fontSize = font ? (size > 0.0 ? size : font->getSize()) : 0.0;
    state.fontStyle = font ? (style >= 0 ? style : font->getStyle()) : 0;
}

void DrawContext::setClipRect(const Rect& clip)
{
    const Rect device = deviceExtents(cr);
    const Rect whole{device.left / scale, device.top / scale, device.right / scale, device.bottom / scale};
    // The clip is stored in unscaled surface units. With offset (10, 20), a local clip {0, 0, 50,
    // 30} is stored as {10, 20, 60, 50}, then cut to the surface.
    state.clip = clip.normalized().offset(state.offset.x, state.offset.y).intersect(whole);
    applyClip();
}

Rect DrawContext::getClipRect() const
{
    return state.clip.offset(-state.offset.x, -state.offset.y);
}

void DrawContext::resetClipRect()
{
    const Rect device = deviceExtents(cr);
    state.clip = {device.left / scale, device.top / scale, device.right / scale, device.bottom / scale};
    applyClip();
}

void DrawContext::drawLine(const Point& from, const Point& to)
{
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    applySource(state.frameColor);
    cairo_stroke(cr);
}

void DrawContext::drawRect(const Rect& rect, DrawStyle style)
{
    const Rect r = rect.normalized();
    // Filling uses the full rectangle and stroking uses an inset path. Each operation consumes its
    // path, so each one builds its own.
    if (style == kDrawFilled || style == kDrawFilledAndStroked) {
        cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
        applySource(state.fillColor);
        cairo_fill(cr);
    }
    if (style == kDrawStroked || style == kDrawFilledAndStroked) {
        // The outline lies inside the rectangle, so frames stay within their view.
        const double inset = state.lineWidth * 0.5;
        // With line width 2 on a rectangle from 0 to 10, the path runs from 1 to 9 and the stroke
        // covers 0 to 10. The max keeps a line wider than the rectangle from giving a negative
        // size.
        cairo_rectangle(cr, r.left + inset, r.top + inset, std::max(0.0, r.width() - 2 * inset),
                        std::max(0.0, r.height() - 2 * inset));
        applySource(state.frameColor);
        cairo_stroke(cr);
    }
}

void DrawContext::drawArc(const Rect& rect, float startAngle, float endAngle, DrawStyle style)
{
    const Rect r = rect.normalized();
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return;
    // Degrees become radians. cairo's angles grow clockwise on a y-down surface, which matches the
    // documented convention.
    const double start = startAngle * kPi / 180.0;
    const double end = endAngle * kPi / 180.0;
    // The arc is drawn on a unit circle scaled to the ellipse's radii. Because the matrix is
    // restored before fill or stroke, the pen width is not squashed along with the path. A pie
    // path starts at the centre and closes back to it, making a wedge.
    auto arcPath = [&](double inset, bool pie) {
        const double rx = std::max(0.0, r.width() * 0.5 - inset);
        const double ry = std::max(0.0, r.height() * 0.5 - inset);
        // A radius eaten up by the inset draws nothing. This also stops cairo_scale from getting a
        // zero factor.
        if (rx <= 0.0 || ry <= 0.0)
            return false;
        cairo_save(cr);
        cairo_translate(cr, (r.left + r.right) * 0.5, (r.top + r.bottom) * 0.5);
        cairo_scale(cr, rx, ry);
        if (pie)
            cairo_move_to(cr, 0.0, 0.0);
        cairo_arc(cr, 0.0, 0.0, 1.0, start, end);
        if (pie)
            cairo_close_path(cr);
        cairo_restore(cr);
        return true;
    };
    if ((style == kDrawFilled || style == kDrawFilledAndStroked) && arcPath(0.0, true)) {
        applySource(state.fillColor);
        cairo_fill(cr);
    }
    if ((style == kDrawStroked || style == kDrawFilledAndStroked) && arcPath(state.lineWidth * 0.5, false)) {
        applySource(state.frameColor);
        cairo_stroke(cr);
    }
}

void DrawContext::drawEllipse(const Rect& rect, DrawStyle style)
{
    // Style values other than the three known ones draw nothing.
    if (style == kDrawStroked || style == kDrawFilled || style == kDrawFilledAndStroked)
        drawArc(rect, 0.0f, 360.0f, style == kDrawFilled ? kDrawFilled : style);
}

void DrawContext::drawPoint(const Point& point, const Color& color)
{
    // The point snaps to the unit grid and fills a 1x1 square, which covers scale by scale device
    // pixels.
    cairo_rectangle(cr, std::floor(point.x), std::floor(point.y), 1.0, 1.0);
    applySource(color);
    cairo_fill(cr);
}

void DrawContext::drawPolygon(const Point* points, size_t count, DrawStyle style)
{
    if (!points || count == 0)
        return;
    // The path is rebuilt for each operation, because cairo_fill and cairo_stroke consume it. A
    // single point gives a one-point closed path.
    auto path = [&] {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < count; ++i)
            cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    };
    if (style == kDrawFilled || style == kDrawFilledAndStroked) {
        path();
        applySource(state.fillColor);
        cairo_fill(cr);
    }
    if (style == kDrawStroked || style == kDrawFilledAndStroked) {
        path();
        applySource(state.frameColor);
        cairo_stroke(cr);
    }
}

void DrawContext::drawString(const char* text, const Point& baseline, bool antialias)
{
    if (!text || !applyFont())
        return;
    // Text is converted to UTF-8 before cairo sees it.
    const std::string utf8 = toUtf8(text);
    cairo_save(cr);
    // The save and restore keep this text-only antialias setting from outlasting the call.
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    applySource(state.fontColor);
    cairo_move_to(cr, baseline.x, baseline.y);
    cairo_show_text(cr, utf8.c_str());
    // cairo_show_text leaves a current point after the text. Clearing it stops the next path from
    // joining onto the text.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void DrawContext::drawString(const char* text, const Rect& rect, HoriAlign align, bool antialias)
{
    if (!text || !applyFont())
        return;
    const std::string utf8 = toUtf8(text);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, utf8.c_str(), &ink);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const Rect r = rect.normalized();
    double x = r.left;
    // Any alignment other than left or right centres the text. The width comes from the advance,
    // not the ink bounds.
    if (align == kRightText)
        x = r.right - ink.x_advance;
    else if (align != kLeftText)
        x = r.left + (r.width() - ink.x_advance) * 0.5;
    // cairo's descent is a positive distance below the baseline. With top 0, height 20, ascent 12
    // and descent 4, the baseline is at 14, so the text spans 2 to 18.
    const double y = r.top + (r.height() + font.ascent - font.descent) * 0.5;
    cairo_save(cr);
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    applySource(state.fontColor);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8.c_str());
    cairo_new_path(cr);
    cairo_restore(cr);
}

double DrawContext::getStringWidth(const char* text)
{
    if (!applyFont())
        return -1.0;
    const std::string utf8 = toUtf8(text);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, utf8.c_str(), &ink);
    // Extents are in user space, and the user space includes the zoom, so the width comes back in
    // unscaled pixels.
    return ink.x_advance;
}

void DrawContext::clearRect(const Rect& rect)
{
    const Rect r = rect.normalized();
    cairo_save(cr);
    // The CLEAR operator ignores the source and global alpha and leaves transparent pixels, but
    // only inside the current clip.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawContext::applyTransform()
{
    cairo_identity_matrix(cr);
    // Scale is applied before translate, so the offset is in unscaled units: device = (p + offset)
    // * scale.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, state.offset.x, state.offset.y);
}

void DrawContext::applyClip()
{
    // cairo_clip intersects with the existing clip, so the clip is reset first to replace it.
    cairo_reset_clip(cr);
    cairo_save(cr);
    // state.clip already includes the offset, so the rectangle is built under the zoom alone. The
    // path stays in device space across the restore. An empty intersection gives a zero-size clip,
    // which draws nothing.
    cairo_identity_matrix(cr);
    cairo_scale(cr, scale, scale);
    const Rect& c = state.clip;
    cairo_rectangle(cr, c.left, c.top, std::max(0.0, c.width()), std::max(0.0, c.height()));
    cairo_restore(cr);
    cairo_clip(cr);
}

void DrawContext::applySource(const Color& color)
{
    // Global alpha scales each colour's own alpha. Alpha 128 with global alpha 0.5 gives about
    // 0.25.
    cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0 * state.globalAlpha);
}

bool DrawContext::applyFont()
{
    if (!state.font)
        return false;
    cairo_font_face_t* face = state.font->getFontFace();
    cairo_font_face_t* ownFace = nullptr;
    // When the requested style differs from the description's, a separate toy face is built for
    // that style. The description's cached face stays untouched.
    if (state.fontStyle != state.font->getStyle()) {
        ownFace = cairo_toy_font_face_create(
            state.font->getResolvedFamily().c_str(),
            (state.fontStyle & kFontItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            (state.fontStyle & kFontBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        face = ownFace;
    }
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, state.fontSize);
    if (ownFace)
        cairo_font_face_destroy(ownFace); // the context keeps its own reference
    return true;
}

void DrawContext::releaseFont(FontDesc* font)
{
    // Null is allowed, because states without a font hold a null pointer.
    if (font)
        font->forget();
}

} // namespace Kelvorn::guikit
