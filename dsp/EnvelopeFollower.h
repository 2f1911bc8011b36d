// Level detector that modulates the delay clock in the "Lims" and "Full" modes.
#pragma once

#include "dsp/SignalMath.h"

// A peak detector followed by a low-pass whose shape depends on the direction: a faster, more
// resonant one while the level rises, a slower one while it falls.
class EnvelopeFollower {
public:
    // The modelled unit's detector, in Hz: a peak hold that charges at 8.484 and discharges at
    // 2.744, smoothed by a 6.552 Hz low-pass (Q 0.222) while rising and a 3.108 Hz one (Q 0.35)
    // while falling. Both low-passes are heavily damped: the clock must not ring.
    struct Shape {
        double riseHz, riseQ, fallHz, fallQ, attackHz, releaseHz;
    };
    static constexpr Shape kModelledShape{6.552, 0.222, 3.108, 0.35, 8.484, 2.7439999999999998};

    explicit EnvelopeFollower(const Shape& shape = kModelledShape) : shape(shape) { setup(44100.0); }

    // The effect passes its own rate (44100..384000 Hz); clears the state.
    void setup(double sampleRate);
    void reset()
    {
        peak = 0.0;
        history = {};
    }
    double process(double level);

    double attackCoefficient() const { return attackCoef; }
    double releaseCoefficient() const { return releaseCoef; }

private:
    static constexpr double kGuard = 1e-26;
    Shape shape;
    double attackCoef = 0.0, releaseCoef = 0.0;
    double peak = 0.0;
    dspmath::BiquadCoefficients rise, fall;
    dspmath::BiquadHistory history; // shared by both filters: the output switches smoothly
};

// Branch-free: a noisy level crosses the peak and the output at random, and a mispredicted jump
// here would discard the work the processor has started on the following samples.
inline double EnvelopeFollower::process(double level)
{
    peak *= 1.0 - releaseCoef;
    const double attacked = peak + (level - peak) * attackCoef;
    peak = level > peak ? attacked : peak;
    peak = dspmath::flush(peak, kGuard);
    const dspmath::BiquadCoefficients* const shapes[2] = {&fall, &rise};
    return dspmath::tickBiquad(*shapes[level > history.y1], history, peak, kGuard);
}
