// QelDrawContext operations on a kit draw context, shared by control views and offscreen contexts.
#pragma once

#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelOffscreenContext.h"

namespace Kelvorn {

namespace guikit {
class DrawContext;
}

// `Base` is QelDrawContext (control views, origin stays 0,0) or QelOffscreenContext. Every operation does
// nothing while `surface` is null, except that moveTo and lineTo still move the pen. The origin is added to
// the positions of drawRect, drawArc, drawEllipse, drawPoint, drawBitmap (destination), drawString,
// clearRect, setClipRect, moveTo and lineTo, and subtracted from getClipRect; drawLine, drawStringAt and
// drawPolygon take their coordinates unchanged.
template <class Base> class CQelDrawContextWrapper : public Base {
public:
    void setLineWidth(double width) override;
    void moveTo(const QelPoint& point) override;
    void lineTo(const QelPoint& point) override;
    void drawRect(const QelRect& rect, int32_t style) override;
    void drawArc(const QelRect& rect, float startAngle, float endAngle, int32_t style) override;
    void drawEllipse(const QelRect& rect, int32_t style) override;
    void drawPoint(const QelPoint& point, const QelColor& color) override;
    void drawPolygon(const QelPoint* points, int32_t count, int32_t style) override;
    void drawBitmap(QelBitmap* bitmap, const QelRect& dest, const QelPoint& offset, float alpha) override;
    void drawStringAt(const char* text, const QelPoint& point, bool antialias) override;
    void drawString(const char* text, const QelRect& rect, int32_t align) override;
    void setFont(QelFont* font) override;
    void clearRect(const QelRect& rect) override;
    void setFillColor(const QelColor& color) override;
    void setFrameColor(const QelColor& color) override;
    void setFontColor(const QelColor& color) override;
    void setClipRect(const QelRect& rect) override;
    QelRect* getClipRect(QelRect* rect) override;
    void resetClipRect() override;
    void beginDraw() override;
    void endDraw() override;
    void setDrawMode(int32_t mode) override;
    void drawLine(const double& x1, const double& y1, const double& x2, const double& y2) override;
    double getStringWidth(const char* text) override;

    // The kit context of the drawing pass under way (control views set it only during draw).
    void setSurface(guikit::DrawContext* context) { surface = context; }
    guikit::DrawContext* getSurface() const { return surface; }
    void setPenPosition(const QelPoint& point) { penPosition = point; }
    const QelPoint& getPenPosition() const { return penPosition; }

protected:
    QelRect shifted(const QelRect& rect) const;

    guikit::DrawContext* surface = nullptr;
    QelPoint penPosition;
    QelPoint origin;
};

extern template class CQelDrawContextWrapper<QelDrawContext>;
extern template class CQelDrawContextWrapper<QelOffscreenContext>;

} // namespace Kelvorn
