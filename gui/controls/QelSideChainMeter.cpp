// Side-chain meter line: fourth-root scale, instant rise, fall of at most 1.0 per second of tick time.
#include "gui/controls/QelSideChainMeter.h"

#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineServices.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFallPerSecond = 1.0;
constexpr double kLevelExponent = 0.25; // shows quiet side chains: 0.0625 is drawn at half length
constexpr double kLineWidth = 2.0;      // pixels
const QelColor kTrackColor{0, 0, 0, 255};
const QelColor kMonitoredColor{237, 139, 52, 255};
const QelColor kLevelColor{127, 127, 124, 200};

// Only the right edge moves, so the left, top and bottom edges stay where the caller placed them.
QelRect atLeastMinimumWidth(QelRect rect)
{
    if (rect.getWidth() < QelSideChainMeter::kMinimumWidth)
        rect.right = rect.left + QelSideChainMeter::kMinimumWidth;
    return rect;
}

} // namespace

QelSideChainMeter::QelSideChainMeter(const QelRect& rect, int32_t tag)
    : QelCustomControl(atLeastMinimumWidth(rect), tag, nullptr, kQelKindCustom), tickClock(&qelSystemTickClock())
{
    value = 0.0;
    // The line starts from the member rect, which is already widened, placed one pixel below its
    // top.
    lineStart = QelPoint(this->rect.left, this->rect.top + 1.0);
}

void QelSideChainMeter::setTickClock(const QelTickClock* clock)
{
    // Passing null restores the system tick clock.
    tickClock = clock != nullptr ? clock : &qelSystemTickClock();
}

void QelSideChainMeter::setValue(double level)
{
    const uint32_t now = tickClock->nowMs();
    const double elapsed = (now - lastTick) / 1000.0; // seconds; the unsigned difference holds across the wrap
    // The fall is capped at 1.0, so after a long pause a drop can be at most the full scale.
    const double fall = std::min(kFallPerSecond, elapsed);
    const double target = std::pow(qelLimitUnit(level), kLevelExponent);
    // The level rises at once but falls slowly: a value of 0.8 with 250 ms elapsed allows 0.55, a
    // level of 0.0625 targets 0.5, so 0.55 is kept. The result never drops below the target, which
    // is at least 0.
    QelCustomControl::setValue(target > value - fall ? target : value - fall);
    lastTick = tickClock->nowMs();
}

void QelSideChainMeter::draw(QelDrawContext* context)
{
    // A null context draws nothing.
    if (context == nullptr)
        return;
    const double w = rect.getWidth();
    context->setLineWidth(kLineWidth);
    context->setFrameColor(kTrackColor);
    // The dark track is drawn across the full width first, and the level line over it covers value
    // × width.
    context->drawLine(lineStart.x, lineStart.y, lineStart.x + w, lineStart.y);
    context->setFrameColor(monitoring ? kMonitoredColor : kLevelColor);
    context->drawLine(lineStart.x, lineStart.y, lineStart.x + w * value, lineStart.y);
}

int32_t QelSideChainMeter::onMouseDown(QelPoint&, QelButtonState&)
{
    // Every mouse handler declines, so the meter never reacts to the mouse.
    return kQelMouseNotHandled;
}
int32_t QelSideChainMeter::onMouseMoved(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}
int32_t QelSideChainMeter::onMouseUp(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}
int32_t QelSideChainMeter::onMouseEntered(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}
int32_t QelSideChainMeter::onMouseExited(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}
