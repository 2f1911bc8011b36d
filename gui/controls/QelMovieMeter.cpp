// Movie meter: frame = trunc((frames - 1) x value), redrawn only when the value changes.
#include "gui/controls/QelMovieMeter.h"

#include "gui/controls/QelExchangeBitmap.h"
#include "gui/engine/QelDrawContext.h"

QelMovieMeter::QelMovieMeter(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t frameCount)
    : QelMeterControl(rect, tag, bitmap), frameCount(frameCount)
{}

void QelMovieMeter::setValue(double newValue)
{
    const double v = qelLimitUnit(newValue);
    // An unchanged value returns before the redraw; the initial 0 therefore already matches frame
    // 0.
    if (v == value)
        return;
    value = v;
    // With 10 frames, 0.5 gives 4.5, truncated to frame 4, and 1.0 reaches the last frame, 9; one
    // frame or fewer always shows frame 0.
    frame = frameCount > 1 ? static_cast<int32_t>((frameCount - 1) * v) : 0;
    redraw();
}

void QelMovieMeter::draw(QelDrawContext* context)
{
    if (bitmap == nullptr)
        return;
    // The frames are stacked at the rectangle's height: a height of 20 with frame 4 reads from y
    // 80.
    const double y = static_cast<int32_t>(rect.getHeight() * frame);
    context->drawBitmap(bitmap, rect, QelPoint(0.0, y), 1.0f);
}

void QelMovieMeter::setBitmap(QelBitmap* newBitmap)
{
    qelExchangeBitmap(bitmap, newBitmap, engineView);
}
