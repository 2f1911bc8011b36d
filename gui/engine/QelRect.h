// Rectangle of the GUI in unscaled editor pixels: left, top, right, bottom.
#pragma once

// Plain value type: nothing normalises it except fromCorners (and a draw context's getClipRect).
struct QelRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    QelRect() = default;
    QelRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}

    static QelRect fromCorners(double x1, double y1, double x2, double y2)
    {
        return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1};
    }
    QelRect& offset(double dx, double dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    double getWidth() const { return right - left; }
    double getHeight() const { return bottom - top; }
};
