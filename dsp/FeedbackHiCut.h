// One-pole low-pass in the feedback path (Hi Cut), flushed of denormals.
#pragma once

#include <cmath>

#include "dsp/SignalMath.h"

class FeedbackHiCut {
public:
    // The feedback filter's corner is the Hi Cut curve (1/3 to 3) times 3150 Hz.
    static constexpr double kCurveToHz = 3150.0;

    void reset() { state = dspmath::Stereo{}; }
    // Pole exp(-omega / fs) for `radiansPerSecond`; 0 passes the signal unchanged.
    void setCorner(double radiansPerSecond, double sampleRate)
    {
        pole = std::exp(-radiansPerSecond / sampleRate);
        gain = 1.0 - pole;
    }
    void setOpen()
    {
        pole = 0.0;
        gain = 1.0;
    }
    dspmath::Stereo process(dspmath::Stereo x)
    {
        state = (x * gain + pole * state + kGuard) - kGuard;
        return state;
    }

private:
    static constexpr double kGuard = dspmath::denormalGuard;
    double pole = 0.0, gain = 1.0;
    dspmath::Stereo state{};
};
