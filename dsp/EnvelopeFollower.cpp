// Envelope follower set-up: peak-detector coefficients and the two low-pass shapes.
#include "dsp/EnvelopeFollower.h"

#include <cmath>

void EnvelopeFollower::setup(double sampleRate)
{
    // 6.28, not 2 pi: the modelled unit's coefficients, kept as they were measured.
    attackCoef = 1.0 - std::exp(-6.28 * shape.attackHz / sampleRate);
    releaseCoef = 1.0 - std::exp(-6.28 * shape.releaseHz / sampleRate);
    rise = dspmath::lowPass(dspmath::kTwoPi * shape.riseHz / sampleRate, shape.riseQ);
    fall = dspmath::lowPass(dspmath::kTwoPi * shape.fallHz / sampleRate, shape.fallQ);
    reset();
}
