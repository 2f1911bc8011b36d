// Undo / redo arrows of the preset strip: a circle of radius 6 with a gap and an arrow head at the gap.
#include "presetbar/PresetBarUndoRedoControl.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"

#include <algorithm>
#include <cmath>

using namespace presetbar_colors;

namespace {

constexpr double kCircleRadius = 6.0;
// Height of the gap below the centre line, pixels.
constexpr double kGap = 3.0;

QelRect intersect(const QelRect& a, const QelRect& b)
{
    return QelRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom));
}

// direction -1: the undo arrow (gap and head on the left); +1: redo, its mirror image.
void drawCircleArrow(QelDrawContext* context, const QelRect& box, double direction)
{
    const double cx = std::round(box.left + box.getWidth() / 2.0);
    const double cy = std::round(box.top + box.getHeight() / 2.0);
    const QelRect circle(cx - kCircleRadius, cy - kCircleRadius, cx + kCircleRadius, cy + kCircleRadius);
    QelRect saved;
    context->getClipRect(&saved);
    const double reach = kCircleRadius + 2.0;
    // The upper half, the part more than 3 pixels below the centre line, and the closed side in between.
    const QelRect pieces[3] = {
        QelRect(cx - reach, cy - reach, cx + reach, cy),
        QelRect(cx - reach, cy + kGap, cx + reach, cy + reach),
        direction < 0 ? QelRect(cx, cy, cx + reach, cy + kGap) : QelRect(cx - reach, cy, cx, cy + kGap),
    };
    for (const QelRect& piece : pieces) {
        context->setClipRect(intersect(saved, piece));
        context->drawEllipse(circle, 0);
    }
    context->setClipRect(saved);
    const double x7 = cx + direction * 7.0, x3 = cx + direction * 3.0;
    const QelPoint head[4] = {QelPoint(x7, cy), QelPoint(x7, cy - 4.0), QelPoint(x3, cy), QelPoint(x7, cy)};
    context->drawPolygon(head, 4, kRoundedFilledAndStroked);
}

} // namespace

PresetBarUndoRedoControl::PresetBarUndoRedoControl(const QelRect& rect, int tag) : PresetBarNudgeControl(rect, tag)
{
    placeGeometry();
}

void PresetBarUndoRedoControl::placeGeometry()
{
    PresetBarNudgeControl::placeGeometry();
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const double hw = (r - l) / 2.0;
    leftHalf = QelRect(l - 1, t, l + hw - 1, b);
    rightHalf = QelRect(r - hw + 1, t, r + 1, b);
    undoBox = QelRect(l - 7, t + 4, l + 45, t + 24);
    redoBox = QelRect(l + hw - 15, t + 4, l + hw + 37, t + 24);
}

void PresetBarUndoRedoControl::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    context->setLineWidth(1.5);
    const QelColor& left = leftHover ? kGrey219 : kGrey184;
    context->setFrameColor(left);
    context->setFillColor(left);
    drawCircleArrow(context, undoBox, -1.0);
    const QelColor& right = rightHover ? kGrey219 : kGrey184;
    context->setFrameColor(right);
    context->setFillColor(right);
    drawCircleArrow(context, redoBox, 1.0);
}
