// DC blocker: second-order high-pass at 2.5 Hz, Q 0.5.
#include "dsp/DcBlocker.h"

#include <cmath>

void setupDcBlocker(DcBlocker& blocker)
{
    const double w = 15.707963267948966 / blocker.sampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w);
    dspmath::BiquadCoefficients c;
    c.a0 = 1.0 + alpha;
    c.b0 = (1.0 + cw) * 0.5 / c.a0;
    c.b1 = -(1.0 + cw) / c.a0;
    c.b2 = c.b0;
    c.a1 = -2.0 * cw / c.a0;
    c.a2 = (1.0 - alpha) / c.a0;
    blocker.coefficients = dspmath::pairOf(c);
    blocker.history = {};
}
