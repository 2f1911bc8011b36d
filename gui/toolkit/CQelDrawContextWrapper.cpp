// Conversion of the engine's drawing calls and value types to the kit draw context.
#include "gui/toolkit/CQelDrawContextWrapper.h"

#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelFontDesc.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "platform/guikit/Bitmap.h"
#include "platform/guikit/DrawContext.h"

#include <vector>

namespace Kelvorn {

namespace {

// A field-by-field copy in left, top, right, bottom order, with no normalising.
guikit::Rect kitRect(const QelRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

guikit::Point kitPoint(const QelPoint& p)
{
    return {p.x, p.y};
}

guikit::Color kitColor(const QelColor& c)
{
    return {c.red, c.green, c.blue, c.alpha};
}

// Styles 0 to 2 are cast straight to the kit's DrawStyle; any other value makes the shape calls
// draw nothing.
bool isDrawStyle(int32_t style)
{
    return style >= 0 && style <= 2;
}

} // namespace

// Shifts a copy and leaves the caller's rect unchanged; with origin (10, 5), a rect (0, 0, 20, 20)
// becomes (10, 5, 30, 25).
template <class Base> QelRect CQelDrawContextWrapper<Base>::shifted(const QelRect& rect) const
{
    return QelRect(rect).offset(origin.x, origin.y);
}

template <class Base> void CQelDrawContextWrapper<Base>::setLineWidth(double width)
{
    if (surface)
        surface->setLineWidth(width);
}

template <class Base> void CQelDrawContextWrapper<Base>::moveTo(const QelPoint& point)
{
    // Only records the pen, already shifted by the origin; nothing is drawn, so this works even
    // without a surface.
    penPosition = QelPoint(point.x + origin.x, point.y + origin.y);
}

template <class Base> void CQelDrawContextWrapper<Base>::lineTo(const QelPoint& point)
{
    // The stored pen is already shifted, so the line runs from the previous shifted point to this
    // one; the pen moves even when there is no surface to draw on.
    const QelPoint to(point.x + origin.x, point.y + origin.y);
    if (surface)
        surface->drawLine(kitPoint(penPosition), kitPoint(to));
    penPosition = to;
}

template <class Base> void CQelDrawContextWrapper<Base>::drawRect(const QelRect& rect, int32_t style)
{
    if (surface && isDrawStyle(style))
        surface->drawRect(kitRect(shifted(rect)), static_cast<guikit::DrawStyle>(style));
}

template <class Base>
void CQelDrawContextWrapper<Base>::drawArc(const QelRect& rect, float startAngle, float endAngle, int32_t style)
{
    if (surface && isDrawStyle(style))
        surface->drawArc(kitRect(shifted(rect)), startAngle, endAngle, static_cast<guikit::DrawStyle>(style));
}

template <class Base> void CQelDrawContextWrapper<Base>::drawEllipse(const QelRect& rect, int32_t style)
{
    if (surface && isDrawStyle(style))
        surface->drawEllipse(kitRect(shifted(rect)), static_cast<guikit::DrawStyle>(style));
}

template <class Base> void CQelDrawContextWrapper<Base>::drawPoint(const QelPoint& point, const QelColor& color)
{
    if (surface)
        surface->drawPoint({point.x + origin.x, point.y + origin.y}, kitColor(color));
}

template <class Base>
void CQelDrawContextWrapper<Base>::drawPolygon(const QelPoint* points, int32_t count, int32_t style)
{
    if (!surface || !isDrawStyle(style))
        return;
    std::vector<guikit::Point> list;
    // Null points or a count of zero or less leave the list empty, and the kit still gets the call
    // with zero points; the points are not shifted by the origin.
    if (points && count > 0)
        for (int32_t i = 0; i < count; ++i)
            list.push_back(kitPoint(points[i]));
    surface->drawPolygon(list.data(), list.size(), static_cast<guikit::DrawStyle>(style));
}

template <class Base>
void CQelDrawContextWrapper<Base>::drawBitmap(QelBitmap* bitmap, const QelRect& dest, const QelPoint& offset,
                                              float alpha)
{
    if (!surface)
        return;
    // Only bitmaps that are CQelBitmapWrappers holding a kit bitmap are drawn; others are ignored.
    // Only the destination is shifted, not the source offset. Drawing a CQelBitmap also decodes it
    // on first use.
    if (guikit::Bitmap* kit = CQelBitmapWrapper::kitBitmapOf(bitmap))
        kit->draw(*surface, kitRect(shifted(dest)), kitPoint(offset), alpha);
}

template <class Base>
void CQelDrawContextWrapper<Base>::drawStringAt(const char* text, const QelPoint& point, bool antialias)
{
    // The point goes to the kit as given, without the origin.
    if (surface)
        surface->drawString(text, kitPoint(point), antialias);
}

template <class Base>
void CQelDrawContextWrapper<Base>::drawString(const char* text, const QelRect& rect, int32_t align)
{
    if (!surface)
        return;
    // Align 0 is left, 2 is right, and any other value, such as 1 or 7, centres; the text is
    // always drawn anti-aliased.
    const guikit::HoriAlign kitAlign =
        align == 0 ? guikit::kLeftText : (align == 2 ? guikit::kRightText : guikit::kCenterText);
    surface->drawString(text, kitRect(shifted(rect)), kitAlign, true);
}

template <class Base> void CQelDrawContextWrapper<Base>::setFont(QelFont* font)
{
    // A null font or one from another realisation gives a null description; the fixed arguments
    // 0.0 and -1 are passed to the kit as they stand.
    if (surface)
        surface->setFont(CQelFontWrapper::fontDescOf(font), 0.0, -1);
}

template <class Base> void CQelDrawContextWrapper<Base>::clearRect(const QelRect& rect)
{
    if (surface)
        surface->clearRect(kitRect(shifted(rect)));
}

template <class Base> void CQelDrawContextWrapper<Base>::setFillColor(const QelColor& color)
{
    if (surface)
        surface->setFillColor(kitColor(color));
}

template <class Base> void CQelDrawContextWrapper<Base>::setFrameColor(const QelColor& color)
{
    if (surface)
        surface->setFrameColor(kitColor(color));
}

template <class Base> void CQelDrawContextWrapper<Base>::setFontColor(const QelColor& color)
{
    if (surface)
        surface->setFontColor(kitColor(color));
}

template <class Base> void CQelDrawContextWrapper<Base>::setClipRect(const QelRect& rect)
{
    if (surface)
        surface->setClipRect(kitRect(shifted(rect)));
}

template <class Base> QelRect* CQelDrawContextWrapper<Base>::getClipRect(QelRect* rect)
{
    if (surface && rect) {
        // Normalising first makes left and top the smaller coordinates before the origin is taken
        // off; a kit clip (30, 25, 10, 5) with origin (10, 5) reads back as (0, 0, 20, 20).
        const guikit::Rect clip = surface->getClipRect().normalized();
        *rect = QelRect(clip.left - origin.x, clip.top - origin.y, clip.right - origin.x, clip.bottom - origin.y);
    }
    // Returns the pointer it was given, which stays untouched when there is no surface or the
    // pointer is null.
    return rect;
}

template <class Base> void CQelDrawContextWrapper<Base>::resetClipRect()
{
    if (surface)
        surface->resetClipRect();
}

template <class Base> void CQelDrawContextWrapper<Base>::beginDraw()
{
    if (surface)
        surface->beginDraw();
}

template <class Base> void CQelDrawContextWrapper<Base>::endDraw()
{
    if (surface)
        surface->endDraw();
}

template <class Base> void CQelDrawContextWrapper<Base>::setDrawMode(int32_t mode)
{
    // Mode 1 selects anti-aliasing; any other value selects aliased drawing.
    if (surface)
        surface->setDrawMode(mode == 1 ? guikit::kAntiAliasing : guikit::kAliasing);
}

template <class Base>
void CQelDrawContextWrapper<Base>::drawLine(const double& x1, const double& y1, const double& x2, const double& y2)
{
    // The coordinates reach the kit unshifted.
    if (surface)
        surface->drawLine({x1, y1}, {x2, y2});
}

template <class Base> double CQelDrawContextWrapper<Base>::getStringWidth(const char* text)
{
    // Without a surface, every string measures 0.0.
    return surface ? surface->getStringWidth(text) : 0.0;
}

// Explicit instantiations for the two bases; they match the extern declarations, so other files
// link against these definitions.
template class CQelDrawContextWrapper<QelDrawContext>;
template class CQelDrawContextWrapper<QelOffscreenContext>;

} // namespace Kelvorn
