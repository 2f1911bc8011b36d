// Kit geometry: points and rectangles in unscaled pixels (y grows downwards).
#pragma once

#include <algorithm>

namespace Kelvorn::guikit {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    Rect normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    Rect offset(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Empty (zero-size at the left/top corner) when the two do not overlap.
    Rect intersect(const Rect& other) const
    {
        Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
               std::min(bottom, other.bottom)};
        if (r.right < r.left)
            r.right = r.left;
        if (r.bottom < r.top)
            r.bottom = r.top;
        return r;
    }
    bool contains(const Point& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

} // namespace Kelvorn::guikit
