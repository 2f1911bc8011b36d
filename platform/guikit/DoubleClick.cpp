// Double-click detection over window-pixel presses and 32-bit millisecond ticks.
#include "platform/guikit/DoubleClick.h"

#include "platform/guikit/InputEvents.h"

#include <cmath>

namespace Kelvorn::guikit {

int32_t DoubleClick::onPress(double x, double y, int32_t buttons, uint32_t nowMs)
{
    const int32_t pressed = buttons & kButtonMask;
    // The unsigned subtraction wraps, so the interval stays right across a tick rollover. From
    // 0xFFFFFF00 to 0x40 is 320 ms, which counts. A press stamped earlier than the previous one
    // wraps to a huge value and never counts.
    const bool isDouble = havePrevious_ && pressed == buttons_ && pressed != 0 &&
                          static_cast<uint32_t>(nowMs - timeMs_) <= kMaxIntervalMs &&
                          std::fabs(x - x_) <= kMaxDistance && std::fabs(y - y_) <= kMaxDistance;
    // The stored press is dropped, so this press cannot pair with the next one.
    if (isDouble) {
        havePrevious_ = false;
        return buttons | kDoubleClick;
    }
    havePrevious_ = true;
    x_ = x;
    y_ = y;
    // Only the masked button bits are stored, so modifier bits in `buttons` do not break the
    // comparison.
    buttons_ = pressed;
    timeMs_ = nowMs;
    return buttons & ~kDoubleClick;
}

} // namespace Kelvorn::guikit
