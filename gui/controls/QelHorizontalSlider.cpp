// Horizontal slider: the handle follows a drag that starts on it, Shift drags finely, Ctrl jumps to the mouse.
#include "gui/controls/QelHorizontalSlider.h"

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelDrawContext.h"

#include <cmath>

QelHorizontalSlider::QelHorizontalSlider(const QelRect& rect, int32_t tag, QelBitmap* bitmap)
    : QelBaseControl(rect, tag, bitmap, kQelKindHorizontalSlider)
{}

QelHorizontalSlider::~QelHorizontalSlider()
{
    if (handleBitmap != nullptr)
        handleBitmap->forget();
}

void QelHorizontalSlider::draw(QelDrawContext* context)
{
    if (bitmap != nullptr)
        context->drawBitmap(bitmap, rect, QelPoint(0.0, 0.0), 1.0f);
    if (handleBitmap == nullptr)
        return;
    const double w = handleBitmap->getWidth();
    const double h = handleBitmap->getHeight();
    const double d = value * std::fabs(rect.getWidth() - w);
    context->drawBitmap(handleBitmap, QelRect(rect.left + d, rect.top, rect.left + d + w, rect.top + h),
                        QelPoint(0.0, 0.0), 1.0f);
}

int32_t QelHorizontalSlider::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    if ((buttons & (kQelAlt | kQelDoubleClick)) != 0) {
        resetToDefault();
        return kQelMouseIgnored;
    }
    const double x = where.x;
    if ((buttons & kQelControl) != 0) {
        // Jump: the handle's centre goes under the mouse, ends included.
        const double half = handleWidth * 0.5;
        const double low = rect.left + half;
        const double high = rect.right - half;
        double v;
        if (x <= low)
            v = 0.0;
        else if (x >= high)
            v = 1.0;
        else
            v = (x - low) / (high - low);
        lastX = static_cast<float>(x);
        beginEdit();
        value = qelLimitUnit(v);
        notifyValueChanged();
        endEdit();
        redraw();
        return kQelMouseHandled;
    }
    beginEdit();
    lastX = static_cast<float>(x);
    startButtons = buttons;
    return kQelMouseHandled;
}

int32_t QelHorizontalSlider::onMouseMoved(QelPoint& where, QelButtonState& buttons)
{
    if ((startButtons & kQelLeftButton) == 0 || (buttons & kQelLeftButton) == 0)
        return kQelMouseHandled;
    const bool shift = (buttons & kQelShift) != 0;
    const double x = where.x;
    const double handleLeft = rect.left + value * travel;
    // A zero travel (handle as wide as the slider) cannot move: the value stays.
    const bool canMove = travel > 0.0;
    if ((lastX >= handleLeft && lastX <= handleLeft + handleWidth) || (shift && dragging)) {
        dragging = true;
        if (canMove) {
            double dx = (lastX - x) / travel;
            if (shift)
                dx *= fineFactor;
            const double v = value - dx;
            if (v < 0.0 || v > 1.0) {
                // Past an end the handle waits there until the mouse comes back to the point where it was
                // gripped: that point moves with the handle (not in fine mode, where the mouse runs ahead of
                // the handle anyway), so a fast drag past the end cannot leave it beside the handle and make
                // the next move snap the handle back to where the mouse was.
                const double before = value;
                value = v < 0.0 ? 0.0 : 1.0;
                if (!shift)
                    lastX = static_cast<float>(lastX + (value - before) * travel);
            } else {
                value = v;
                lastX = static_cast<float>(x);
            }
        }
    } else if (!shift && dragging) {
        // The mouse ran off the handle: the handle's centre catches up with the last position used.
        double v;
        if (lastX >= rect.left + travel)
            v = 1.0;
        else if (lastX <= rect.left || !canMove)
            v = 0.0;
        else
            v = (lastX - rect.left - handleWidth * 0.5) / travel;
        value = qelLimitUnit(v);
        lastX = static_cast<float>(x);
    }
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelHorizontalSlider::onMouseUp(QelPoint&, QelButtonState&)
{
    dragging = false;
    startButtons = kQelRightButton; // no left button: later moves change nothing
    endEdit();
    return kQelMouseHandled;
}

bool QelHorizontalSlider::onWheel(QelPoint&, const float& distance, QelButtonState& buttons)
{
    double d = distance;
    if (distance > 0.1f)
        d = 1.0;
    else if (distance < -0.1f)
        d = -1.0;
    double step = d * wheelStep;
    if ((buttons & kQelShift) != 0)
        step *= fineFactor;
    beginEdit();
    value = qelLimitUnit(value + step);
    notifyValueChanged();
    endEdit();
    redraw();
    return true;
}
