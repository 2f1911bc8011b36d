// Kit draw context over a cairo surface: colours, lines, shapes, text, clipping and a uniform zoom.
#pragma once

#include "platform/guikit/Color.h"
#include "platform/guikit/Geometry.h"
#include "platform/guikit/ReferenceCounted.h"

#include <cstddef>
#include <cstdint>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace Kelvorn::guikit {

class FontDesc;

enum DrawStyle : int32_t {
    kDrawStroked = 0,
    kDrawFilled = 1,
    kDrawFilledAndStroked = 2,
};

enum DrawMode : int32_t {
    kAliasing = 0,
    kAntiAliasing = 1,
};

enum HoriAlign : int32_t {
    kLeftText = 0,
    kCenterText = 1,
    kRightText = 2,
};

// Coordinates are unscaled pixels relative to the current offset; the zoom (`scale`) is applied on top
// of everything, so callers never see it. Text is 8-bit (Windows-1252) and converted to UTF-8 here, so no
// byte of a string can put the cairo context into its error state.
class DrawContext : public ReferenceCounted {
public:
    // References the surface; `scale` is the frame's zoom factor (1.0 draws one pixel per unit).
    explicit DrawContext(cairo_surface_t* surface, double scale = 1.0);
    ~DrawContext() override;

    // The whole surface in local (unscaled, offset) coordinates.
    Rect getSurfaceRect() const;
    cairo_t* getCairo() const { return cr; }
    cairo_surface_t* getSurface() const { return surface; }

    void beginDraw();
    void endDraw(); // flushes the surface

    // Saves and restores colours, font, line width, draw mode, alpha, offset and clip.
    void saveGlobalState();
    void restoreGlobalState();

    void setOffset(const Point& offset); // local (0,0) lies at `offset` of the surface, unscaled
    Point getOffset() const { return state.offset; }
    void setGlobalAlpha(float alpha); // multiplies every opacity drawn, 0..1
    float getGlobalAlpha() const { return state.globalAlpha; }

    void setDrawMode(DrawMode mode);
    void setLineWidth(double width);
    void setFrameColor(const Color& color) { state.frameColor = color; }
    void setFillColor(const Color& color) { state.fillColor = color; }
    void setFontColor(const Color& color) { state.fontColor = color; }
    Color getFontColor() const { return state.fontColor; }

    // Keeps a reference to the font. size 0 and style -1 take the description's own size and style.
    void setFont(FontDesc* font, double size = 0.0, int32_t style = -1);
    FontDesc* getFont() const { return state.font; }

    // Replaces the clip (not intersected with the previous one), limited to the surface.
    void setClipRect(const Rect& clip);
    Rect getClipRect() const; // in local coordinates
    void resetClipRect();

    void drawLine(const Point& from, const Point& to);
    void drawRect(const Rect& rect, DrawStyle style = kDrawStroked);
    // Degrees, 0 at three o'clock, growing clockwise; the ellipse is the one inscribed in rect.
    void drawArc(const Rect& rect, float startAngle, float endAngle, DrawStyle style = kDrawStroked);
    void drawEllipse(const Rect& rect, DrawStyle style = kDrawStroked);
    void drawPoint(const Point& point, const Color& color);
    void drawPolygon(const Point* points, size_t count, DrawStyle style = kDrawStroked);
    // Text with its baseline starting at the point.
    void drawString(const char* text, const Point& baseline, bool antialias = true);
    // Text in the rectangle, centred vertically by the font's ascent and descent.
    void drawString(const char* text, const Rect& rect, HoriAlign align = kCenterText, bool antialias = true);
    // Advance width in unscaled pixels; -1.0 when no font is set.
    double getStringWidth(const char* text);
    // Makes the rectangle fully transparent.
    void clearRect(const Rect& rect);

private:
    struct State {
        Color frameColor{0, 0, 0, 255};
        Color fillColor{255, 255, 255, 255};
        Color fontColor{0, 0, 0, 255};
        FontDesc* font = nullptr;
        double fontSize = 0.0;
        int32_t fontStyle = 0;
        double lineWidth = 1.0;
        DrawMode drawMode = kAliasing;
        float globalAlpha = 1.0f;
        Point offset;
        Rect clip; // surface coordinates, unscaled
    };

    void applyTransform();
    void applyClip();
    void applySource(const Color& color);
    bool applyFont();
    void releaseFont(FontDesc* font);

    cairo_surface_t* surface;
    cairo_t* cr;
    double scale;
    State state;
    std::vector<State> savedStates;
};

} // namespace Kelvorn::guikit
