// Rounded highlight: three clipped bands of the filled rectangle and four clipped quarter ellipses.
#include "gui/controls/QelDrawBacklight.h"

#include "gui/engine/QelDrawContext.h"

#include <algorithm>

namespace {

QelRect intersectNormalised(const QelRect& a, const QelRect& b)
{
    // Corners are put in order first, so a band that comes out inverted for a large radius still
    // intersects correctly.
    const QelRect n = QelRect::fromCorners(a.left, a.top, a.right, a.bottom);
    QelRect r(std::max(n.left, b.left), std::max(n.top, b.top), std::min(n.right, b.right),
              std::min(n.bottom, b.bottom));
    // Disjoint inputs give a zero-size rectangle rather than an inverted one. For example,
    // (0,0)-(10,10) against (20,0)-(30,10) gives (20,0)-(20,10).
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

} // namespace

void drawBacklight(const QelRect& rect, QelDrawContext* context, double radius)
{
    if (context == nullptr)
        return;
    QelRect saved;
    // The caller's clip is saved here and restored at the end, and every piece is clipped against
    // it, so nothing is drawn outside it.
    context->getClipRect(&saved);
    context->setLineWidth(1.0);

    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // For (0,0)-(40,20) with radius 3 the bands are left (0,3)-(3,17), middle (3,0)-(37,20) and
    // right (37,3)-(40,17).
    const QelRect bands[] = {
        {l, t + radius, l + radius, b - radius},
        {l + radius, t, r - radius, b},
        {r - radius, t + radius, r, b - radius},
    };
    for (const QelRect& band : bands) {
        context->setClipRect(intersectNormalised(band, saved));
        // The whole rectangle is drawn each time; only the part inside the band's clip shows.
        context->drawRect(rect, 1);
    }
    const double d = 2.0 * radius;
    struct Corner {
        QelRect square;
        QelRect ellipse;
    };
    // Each ellipse has a diameter of twice the radius and touches its corner, so only the quarter
    // inside the radius-sized square is left after clipping.
    const Corner corners[] = {
        {{l, t, l + radius, t + radius}, {l, t, l + d, t + d}},
        {{r - radius, t, r, t + radius}, {r - d, t, r, t + d}},
        {{l, b - radius, l + radius, b}, {l, b - d, l + d, b}},
        {{r - radius, b - radius, r, b}, {r - d, b - d, r, b}},
    };
    for (const Corner& corner : corners) {
        context->setClipRect(intersectNormalised(corner.square, saved));
        context->drawEllipse(corner.ellipse, 1);
    }
    context->setClipRect(saved);
}

void drawHoverBacklight(const QelRect& rect, QelDrawContext* context)
{
    if (context == nullptr)
        return;
    // drawBacklight fills with the context's current colour, so the colour must be set first.
    context->setFillColor(QelColor(0, 0, 0, 45));
    drawBacklight(rect, context, 3.0);
}
