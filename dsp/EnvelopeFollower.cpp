// Envelope follower: peak detector, then a rise or fall low-pass by direction.
#include "dsp/EnvelopeFollower.h"

#include <cmath>

EnvelopeFollower::EnvelopeFollower(double riseFreq_, double riseQ_, double fallFreq_, double fallQ_,
                                   double attackFreq_, double releaseFreq_)
    : riseFreq(riseFreq_), riseQ(riseQ_), fallFreq(fallFreq_), fallQ(fallQ_), attackFreq(attackFreq_),
      releaseFreq(releaseFreq_)
{
    setup();
}

void EnvelopeFollower::setup()
{
    attackCoef = 1.0 - std::exp(-6.28 * attackFreq / sampleRate);
    releaseCoef = 1.0 - std::exp(-6.28 * releaseFreq / sampleRate);
    rise = dspmath::lowPass(dspmath::kTwoPi * riseFreq / sampleRate, riseQ);
    fall = dspmath::lowPass(dspmath::kTwoPi * fallFreq / sampleRate, fallQ);
    peak = 0.0;
    history = {};
}
