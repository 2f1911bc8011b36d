// LED column meter: the off image, the lit LEDs from the bottom, the next one at partial brightness.
#include "gui/controls/QelLEDsMeter.h"

#include "gui/engine/QelDrawContext.h"

#include <cmath>

namespace {

// The value is resolved in 1/255 steps of one LED.
constexpr int32_t kLevelsPerLed = 255;

} // namespace

QelLEDsMeter::QelLEDsMeter(const QelRect& rect, int32_t tag, QelBitmap* bitmap) : QelMeterControl(rect, tag, bitmap) {}

void QelLEDsMeter::setValue(double newValue)
{
    value = qelLimitUnit(newValue);
    const int32_t x = static_cast<int32_t>(ledCount * value * kLevelsPerLed);
    litCount = x / kLevelsPerLed;
    partial = static_cast<double>(x - kLevelsPerLed * litCount) / kLevelsPerLed;
    if (fourthRoot)
        partial = std::sqrt(std::sqrt(partial));
    redraw();
}

void QelLEDsMeter::draw(QelDrawContext* context)
{
    if (bitmap == nullptr)
        return;
    const double h = static_cast<int32_t>(rect.getHeight());
    const double s = rect.getHeight() / ledCount;
    context->drawBitmap(bitmap, rect, QelPoint(0.0, 0.0), 1.0f);
    if (litCount > 0) {
        const QelRect lit(rect.left, rect.bottom - litCount * s, rect.right, rect.bottom);
        context->drawBitmap(bitmap, lit, QelPoint(0.0, h + (ledCount - litCount) * s), 1.0f);
    }
    if (litCount < ledCount) {
        const int32_t k = ledCount - litCount - 1;
        const QelRect next(rect.left, rect.top + k * s, rect.right, rect.top + k * s + s);
        context->drawBitmap(bitmap, next, QelPoint(0.0, h + k * s), static_cast<float>(partial));
    }
}
