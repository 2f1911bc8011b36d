// DC blocker coefficients: the standard high-pass biquad at 2.5 Hz with Q 0.5.
#include "dsp/DcBlocker.h"

#include <cmath>

void DcBlocker::setup(double sampleRate)
{
    const double w = dspmath::kTwoPi * kCornerHz / sampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w); // sin(w) / (2 Q) with Q = 0.5
    dspmath::BiquadCoefficients c;
    c.a0 = 1.0 + alpha;
    c.b0 = (1.0 + cw) * 0.5 / c.a0;
    c.b1 = -(1.0 + cw) / c.a0;
    c.b2 = c.b0;
    c.a1 = -2.0 * cw / c.a0;
    c.a2 = (1.0 - alpha) / c.a0;
    coefficients = dspmath::pairOf(c);
    reset();
}
