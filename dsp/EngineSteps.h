// Steps that engine A and engine B share: the channel table, the block's constants, the beat grid,
// the clocked delay and the output mix.
#pragma once

#include <algorithm>
#include <cmath>

#include "dsp/QelVantorTavine_v2Effect.h"

// The host's channel table with the fallbacks: a missing main right reads main left, a missing
// output right writes to output left, a missing side chain reads the main input.
template <typename Sample> struct QelVantorTavine_v2Effect::Channels {
    Channels(Sample** inputs, Sample** outputs)
        : mainL(inputs[0]), mainR(inputs[1] ? inputs[1] : inputs[0]), sideL(inputs[2]),
          sideR(inputs[3] ? inputs[3] : inputs[2]), outL(outputs[0]), outR(outputs[1] ? outputs[1] : outputs[0])
    {}

    bool hasSideChain() const { return sideL != nullptr; }
    // A non-finite sample counts as silence where it is read, so it never reaches a filter state.
    static double read(const Sample* channel, int32_t i) { return dspmath::finiteOrZero(double(channel[i])); }

    // The four inputs of one sample frame; without a side chain it reads the main input.
    struct Frame {
        double mainL, mainR, sideL, sideR;
    };
    Frame frameAt(int32_t i) const
    {
        const double l = read(mainL, i);
        const double r = read(mainR, i);
        return hasSideChain() ? Frame{l, r, read(sideL, i), read(sideR, i)} : Frame{l, r, l, r};
    }
    // Right first: a mono output (both pointers equal) keeps the left result.
    void write(int32_t i, double left, double right) const
    {
        outR[i] = Sample(right);
        outL[i] = Sample(left);
    }

    const Sample* mainL;
    const Sample* mainR;
    const Sample* sideL;
    const Sample* sideR;
    Sample* outL;
    Sample* outR;
};

// What a block computes once for its sample loop.
struct QelVantorTavine_v2Effect::BlockSetup {
    double invX2 = 1.0;
    int32_t mode = 0;
    bool hasBoundary = false; // false while the delay period is 0: no beat grid to count on
    int64_t counter = 0;      // samples since the last delay-period boundary
    int64_t periodLength = 0;
    int64_t blinkLength = 0;
    bool shortDelay = false; // below 3 samples the delay is bypassed
    double wetSign = 1.0;    // the delay's sign and Delay X2's scale of the wet signal
};

namespace engine {

inline constexpr double kGuard = dspmath::denormalGuard;
// The delay lamp's glow decays by this factor per sample after its 50 ms.
inline constexpr double kBlinkDecay = 0.9991;

using dspmath::Stereo;

// One sample on the beat grid: the delay lamp, and at a delay-period boundary a pending freeze
// engages (a released one clears its lamp).
template <typename State, typename Block> inline void stepDelayPeriod(State& s, Block& block, bool infRepeatOn)
{
    block.counter += 1;
    s.blinkPulse = block.counter < block.blinkLength ? 1.0 : dspmath::flush(s.blinkPulse * kBlinkDecay, kGuard);
    s.blinkPeak = std::max(s.blinkPeak, s.blinkPulse);
    if (!block.hasBoundary || block.counter <= block.periodLength)
        return;
    block.counter = 0;
    if (infRepeatOn) {
        if (!s.infHold) {
            s.infHold = s.infEngaged = true;
            s.infFade = 0.001;
        }
    } else {
        s.infEngaged = false;
    }
}

// Blend of the loop signal and the side chain (0 = loop only); the level meter takes its peak.
inline Stereo sideChainMix(Stereo x, Stereo side, double amount, Stereo& level)
{
    const Stereo mixed = (1.0 - amount) * x + amount * side;
    level[0] = std::max(level[0], std::fabs(mixed[0]));
    level[1] = std::max(level[1], std::fabs(mixed[1]));
    return mixed;
}

template <typename State> inline void meterInput(State& s, double peak)
{
    if (s.inputPeakRead) {
        s.inputPeakRead = false;
        s.inputPeak = 0.0;
    }
    s.inputPeak = std::max(s.inputPeak, peak);
}

inline Stereo finiteOrZero(Stereo x)
{
    return Stereo{dspmath::finiteOrZero(x[0]), dspmath::finiteOrZero(x[1])};
}

} // namespace engine

// One sample through the clock and the delay memory: the delayed signal at this sample's moment.
// Each clock tick also moves the Inf Repeat cross-fade on. A delay below 3 samples is bypassed (the
// wet signal is the undelayed input) unless Inf Repeat holds.
__attribute__((always_inline)) inline dspmath::Stereo
QelVantorTavine_v2Effect::clockedDelay(LoopState& s, const BlockSetup& block, double clockFactor, dspmath::Stereo input)
{
    clock.process(clockFactor, input, [&](dspmath::Stereo written) {
        const dspmath::Stereo read = delayLine.tick(written, s.infFade, s.infHold);
        s.infFade = std::min(1.0, s.infFade * fadeRise50);
        return engine::finiteOrZero(read);
    });
    return block.shortDelay && !s.infHold ? input : engine::finiteOrZero(clock.read());
}

// The output: the wet signal at the mix's wet gain (muted by Bypass) beside the dry tap, cross-faded
// with the raw input by Process, then blended with the side-chain mix by S.C.Monitor. Engine B's
// level stages boost the raw input and trim the sum; engine A passes 1 for both (a product with 1
// is exact, so its output is what it would be without them).
__attribute__((always_inline)) inline dspmath::Stereo
QelVantorTavine_v2Effect::mixOutput(const SmoothedSet& v, const BlockSetup& block, dspmath::Stereo wet,
                                    dspmath::Stereo tap, dspmath::Stereo main, dspmath::Stereo mixed, double boost,
                                    double trim) const
{
    const double mon = v.sideChainMonitor;
    const double wetScale = block.wetSign * mixGains.wet() * (1.0 - v.bypass);
    return ((wet * wetScale + mixGains.dry() * tap) * v.process + main * boost * (1.0 - v.process)) * trim *
               (1.0 - mon) +
           mon * mixed;
}
