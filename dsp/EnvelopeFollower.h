// Level detector that modulates the delay clock in the "Lims" and "Full" modes.
#pragma once

#include "dsp/SignalMath.h"

// A peak detector followed by a low-pass whose shape depends on the direction: a faster, more
// resonant one while the level rises, a slower one while it falls.
struct EnvelopeFollower {
    EnvelopeFollower(double riseFreq, double riseQ, double fallFreq, double fallQ, double attackFreq,
                     double releaseFreq);

    // Uses sampleRate (the effect clamps it to 44100..800000 first); clears the state.
    void setup();
    double tick(double level);

    double sampleRate = 44100.0;
    double riseFreq, riseQ, fallFreq, fallQ, attackFreq, releaseFreq;
    double attackCoef = 0.0, releaseCoef = 0.0;
    double peak = 0.0;
    dspmath::BiquadCoefficients rise, fall;
    dspmath::BiquadHistory history; // shared by both filters: the output switches smoothly
};

// Branch-free: a noisy level crosses the peak and the output at random, and a mispredicted jump
// here would discard the work the processor has started on the following samples.
inline double EnvelopeFollower::tick(double level)
{
    constexpr double kGuard = 1e-26;
    peak *= 1.0 - releaseCoef;
    const double attacked = peak + (level - peak) * attackCoef;
    peak = level > peak ? attacked : peak;
    peak = dspmath::flush(peak, kGuard);
    const dspmath::BiquadCoefficients* const shapes[2] = {&fall, &rise};
    return dspmath::tickBiquad(*shapes[level > history.y1], history, peak, kGuard);
}
