// Synthesises the double-click bit: a second press of the same button soon after and near the first.
#pragma once

#include <cstdint>

namespace Kelvorn::guikit {

class DoubleClick {
public:
    static constexpr uint32_t kMaxIntervalMs = 400;
    static constexpr double kMaxDistance = 4.0; // window pixels, on either axis

    // Returns `buttons` with the double-click bit added when this press completes a double click.
    // A completed double click starts afresh, so a third press is single again.
    int32_t onPress(double x, double y, int32_t buttons, uint32_t nowMs);

private:
    bool havePrevious_ = false;
    double x_ = 0, y_ = 0;
    int32_t buttons_ = 0;
    uint32_t timeMs_ = 0;
};

} // namespace Kelvorn::guikit
