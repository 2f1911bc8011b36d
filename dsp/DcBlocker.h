// 2.5 Hz stereo high-pass that keeps DC out of the feedback loop and the output.
#pragma once

#include "dsp/SignalMath.h"

// Second order, Q 0.5: a constant offset (from the converters' asymmetry or a hot envelope)
// would otherwise build up in the feedback loop.
class DcBlocker {
public:
    static constexpr double kCornerHz = 2.5;

    // The effect passes its own rate (44100..384000 Hz); clears the histories.
    void setup(double sampleRate);
    void reset() { history = {}; }
    dspmath::Stereo process(dspmath::Stereo x) { return dspmath::tickBiquad(coefficients, history, x, kGuard); }

private:
    static constexpr double kGuard = 1e-26;
    dspmath::StereoBiquadCoefficients coefficients;
    dspmath::StereoBiquadHistory history;
};
