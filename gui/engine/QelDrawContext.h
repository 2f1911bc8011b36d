// What a control draws with: lines, shapes, bitmaps and text in its container's coordinates.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstdint>

class QelBitmap;
class QelFont;

// Styles of drawRect, drawArc, drawEllipse and drawPolygon: 0 outline (frame colour), 1 filled (fill colour),
// 2 both; any other value draws nothing. Every operation does nothing while there is no surface.
class QelDrawContext {
public:
    virtual ~QelDrawContext() = default;
    virtual void setLineWidth(double width) = 0;
    virtual void moveTo(const QelPoint& point) = 0;
    virtual void lineTo(const QelPoint& point) = 0;
    virtual void drawRect(const QelRect& rect, int32_t style) = 0;
    virtual void drawArc(const QelRect& rect, float startAngle, float endAngle, int32_t style) = 0;
    virtual void drawEllipse(const QelRect& rect, int32_t style) = 0;
    virtual void drawPoint(const QelPoint& point, const QelColor& color) = 0;
    virtual void drawPolygon(const QelPoint* points, int32_t count, int32_t style) = 0;
    // The part of the bitmap starting at offset, into dest, with opacity 0..1.
    virtual void drawBitmap(QelBitmap* bitmap, const QelRect& dest, const QelPoint& offset, float alpha) = 0;
    virtual void drawStringAt(const char* text, const QelPoint& point, bool antialias) = 0;
    // align 0 left, 2 right, anything else centred; always anti-aliased.
    virtual void drawString(const char* text, const QelRect& rect, int32_t align) = 0;
    virtual void setFont(QelFont* font) = 0;
    virtual void clearRect(const QelRect& rect) = 0;
    virtual void setFillColor(const QelColor& color) = 0;
    virtual void setFrameColor(const QelColor& color) = 0;
    virtual void setFontColor(const QelColor& color) = 0;
    virtual void setClipRect(const QelRect& rect) = 0;
    // The current clip, normalised; unchanged without a surface. Returns its argument.
    virtual QelRect* getClipRect(QelRect* rect) = 0;
    virtual void resetClipRect() = 0;
    virtual void beginDraw() = 0;
    virtual void endDraw() = 0;
    // 0 aliased, 1 anti-aliased.
    virtual void setDrawMode(int32_t mode) = 0;
    virtual void drawLine(const double& x1, const double& y1, const double& x2, const double& y2) = 0;
    // 0.0 without a surface, -1.0 when no font is set.
    virtual double getStringWidth(const char* text) = 0;
};
