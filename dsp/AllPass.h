// Engine B's 2800 Hz all-pass in the feedback loop: the modelled unit's phase shift before its memory.
#pragma once

#include <cmath>

#include "dsp/SignalMath.h"

class AllPass {
public:
    static constexpr double kCenterHz = 2800.0;

    // Second order, the standard all-pass with alpha = sin(w) (Q 0.5).
    void setup(double sampleRate)
    {
        const double w = dspmath::kTwoPi * kCenterHz / sampleRate;
        const double alpha = std::sin(w);
        dspmath::BiquadCoefficients c;
        c.a0 = 1.0 + alpha;
        c.b0 = c.a2 = (1.0 - alpha) / c.a0;
        c.b1 = c.a1 = -2.0 * std::cos(w) / c.a0;
        c.b2 = 1.0;
        coefficients = dspmath::pairOf(c);
        reset();
    }
    void reset() { history = {}; }
    dspmath::Stereo process(dspmath::Stereo x) { return dspmath::tickBiquad(coefficients, history, x, kGuard); }

private:
    static constexpr double kGuard = 1e-25;
    dspmath::StereoBiquadCoefficients coefficients;
    dspmath::StereoBiquadHistory history;
};
