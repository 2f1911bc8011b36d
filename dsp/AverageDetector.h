// Engine A's level detector: a moving average of the rectified signal over 4 to 32 samples.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

#include "dsp/SignalMath.h"

// The window is about 0.1 ms at every rate: 4 samples at 44.1/48 kHz, 8 up to 100 kHz, 16 up to
// 200 kHz, 32 above.
class AverageDetector {
public:
    static constexpr int32_t kCapacity = 64;
    // The detector's output scale: 1 / 2.7542, undoing the high-sensitivity gain.
    static constexpr double kScale = 0.363082;

    void setup(int32_t sampleRate)
    {
        length = sampleRate > 200000 ? 32 : sampleRate > 100000 ? 16 : sampleRate > 50000 ? 8 : 4;
        cursor = 0;
    }
    void reset()
    {
        ringL.fill(0.0);
        ringR.fill(0.0);
    }
    // Sums the window afresh, so rounding never accumulates across blocks.
    void beginBlock()
    {
        sumL = std::accumulate(ringL.begin(), ringL.begin() + length, 0.0);
        sumR = std::accumulate(ringR.begin(), ringR.begin() + length, 0.0);
    }
    // `rectified` = |x| per channel; returns the scaled mean of the window.
    dspmath::Stereo process(double rectifiedL, double rectifiedR)
    {
        const std::size_t at = std::size_t(cursor);
        sumL += rectifiedL - ringL[at];
        ringL[at] = rectifiedL;
        sumR += rectifiedR - ringR[at];
        ringR[at] = rectifiedR;
        cursor = cursor + 1 >= length ? 0 : cursor + 1;
        return dspmath::stereo(sumL * kScale / length, sumR * kScale / length);
    }

private:
    std::array<double, kCapacity> ringL{}, ringR{};
    int32_t cursor = 0;
    int32_t length = 4;
    double sumL = 0.0, sumR = 0.0;
};
