// Rounded rectangle as one 41-point polygon: four quarter circles of eight 11.25-degree steps.
#include "gui/controls/QelCustomizableOptionMenu.h"

#include "gui/engine/QelDrawContext.h"

#include <cmath>

namespace {

// One start point, then for each corner eight arc points followed by two edge points, with the
// last edge point closing the shape: 1 + 4·8 + 8 = 41.
constexpr int32_t kPointCount = 41;
constexpr int32_t kStepsPerQuarter = 8;
// Eight steps of 11.25 degrees make the 90 degrees of one corner.
constexpr double kStepDegrees = 11.25;
constexpr double kPi = 3.14159265358979323846;

// Appends the quarter circle about (cx, cy) that starts after `startDegrees`, y growing downwards.
void appendQuarter(QelPoint* points, int32_t& n, double cx, double cy, double radius, double startDegrees)
{
    // k starts at 1 because the point at the start angle is the one appended just before this
    // call.
    for (int32_t k = 1; k <= kStepsPerQuarter; ++k) {
        const double a = (startDegrees + k * kStepDegrees) * kPi / 180.0;
        // Sine is subtracted because y grows downwards, so 90 degrees is the top of the circle.
        points[n++] = QelPoint(cx + radius * std::cos(a), cy - radius * std::sin(a));
    }
}

} // namespace

void drawRoundedRect(QelDrawContext* context, const QelRect& rect, int32_t style, double radius)
{
    if (context == nullptr)
        return;
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom, R = radius;
    QelPoint points[kPointCount];
    int32_t n = 0;
    // The outline goes from the top edge round the left corner, down the left side, and then along
    // the bottom, the right and the top.
    points[n++] = QelPoint(l + R, t);
    appendQuarter(points, n, l + R, t + R, R, 90.0);
    points[n++] = QelPoint(l, t + R);
    points[n++] = QelPoint(l, b - R);
    appendQuarter(points, n, l + R, b - R, R, 180.0);
    points[n++] = QelPoint(l + R, b);
    points[n++] = QelPoint(r - R, b);
    appendQuarter(points, n, r - R, b - R, R, 270.0);
    points[n++] = QelPoint(r, b - R);
    points[n++] = QelPoint(r, t + R);
    appendQuarter(points, n, r - R, t + R, R, 0.0);
    points[n++] = QelPoint(r - R, t);
    // Repeats the first point so the polygon ends where it began.
    points[n++] = QelPoint(l + R, t);
    context->drawPolygon(points, n, style);
}
