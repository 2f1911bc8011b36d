// Engine value types to kit value types and back: same edges, same coordinates, colours byte for byte.
#pragma once

#include "gui/engine/QelColor.h"
#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"
#include "platform/guikit/Color.h"
#include "platform/guikit/Geometry.h"

namespace Kelvorn {

inline guikit::Rect toKitRect(const QelRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}
inline guikit::Point toKitPoint(const QelPoint& p)
{
    return {p.x, p.y};
}
inline guikit::Color toKitColor(const QelColor& c)
{
    return {c.red, c.green, c.blue, c.alpha};
}
inline QelPoint toQelPoint(const guikit::Point& p)
{
    return QelPoint(p.x, p.y);
}

} // namespace Kelvorn
