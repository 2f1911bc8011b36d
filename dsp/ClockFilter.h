// The anti-aliasing filter around the clocked memory: three cascaded resonant low-passes.
#pragma once

#include <array>
#include <cmath>

#include "dsp/SignalMath.h"

// The modelled unit filters before its memory and after it, both at the same corner (18 kHz, or
// 6.6 kHz with Delay X2, where the clock runs at half speed); the three sections with their
// warped corners and Q values give its steep, slightly peaked response. The effect owns two: one
// on the way in, one on the way out.
class ClockFilter {
public:
    static constexpr double kCornerHz = 18000.0;
    static constexpr double kCornerX2Hz = 6600.0;

    void setCorner(double cutoffHz, double sampleRate)
    {
        const double ratio = cutoffHz / sampleRate;
        sections[0] = dspmath::pairOf(dspmath::lowPass(dspmath::kTwoPi * ratio, 2.2));
        const double warp = (ratio + 0.095) * (ratio + 0.095) + 0.65;
        sections[1] = dspmath::pairOf(dspmath::lowPass(warp * dspmath::kTwoPi * ratio, 0.62));
        sections[2] = dspmath::pairOf(dspmath::lowPass(dspmath::kTwoPi * 1.2 * ratio, 0.8));
    }
    void reset() { state.fill({}); }

    // A channel whose state overflowed (a runaway feedback loop) restarts from silence instead
    // of poisoning every later sample.
    dspmath::Stereo process(dspmath::Stereo x)
    {
        dspmath::Stereo y = x;
        for (std::size_t s = 0; s < sections.size(); ++s)
            y = dspmath::tickBiquad(sections[s], state[s], y, kGuard);
        for (int channel = 0; channel < 2; ++channel) {
            if (!std::isfinite(y[channel])) {
                for (dspmath::StereoBiquadHistory& h : state)
                    h.x1[channel] = h.x2[channel] = h.y1[channel] = h.y2[channel] = 0.0;
                y[channel] = 0.0;
            }
        }
        return y;
    }

private:
    static constexpr double kGuard = dspmath::denormalGuard;
    std::array<dspmath::StereoBiquadCoefficients, 3> sections{};
    std::array<dspmath::StereoBiquadHistory, 3> state{};
};
