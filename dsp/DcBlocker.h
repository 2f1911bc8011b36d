// 2.5 Hz stereo high-pass that keeps DC out of the feedback loop and the output.
#pragma once

#include "dsp/SignalMath.h"

struct DcBlocker {
    double sampleRate = 44100.0;
    dspmath::StereoBiquadCoefficients coefficients;
    dspmath::StereoBiquadHistory history;
};

// Uses sampleRate (the effect clamps it to 44100..800000 first); clears the histories.
void setupDcBlocker(DcBlocker& blocker);
// In place.
inline void tickDcBlocker(DcBlocker& blocker, double* left, double* right)
{
    constexpr double kGuard = 1e-26;
    const dspmath::Stereo y = dspmath::tickBiquad(blocker.coefficients, blocker.history, dspmath::stereo(*left, *right), kGuard);
    *left = y[0];
    *right = y[1];
}
