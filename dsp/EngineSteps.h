// Steps that engine A and engine B share: channel tables, the per-sample smoothing, LFO and clock.
#pragma once

#include <algorithm>
#include <cmath>

#include "dsp/QelVantorTavine_v2Effect.h"

// The host's channel table with the fallbacks: a missing main right reads main left, a missing
// output right writes to output left, a missing side chain reads the main input.
template <typename Sample>
struct QelVantorTavine_v2Effect::Channels {
    Channels(Sample** inputs, Sample** outputs)
        : mainL(inputs[0]), mainR(inputs[1] ? inputs[1] : inputs[0]), sideL(inputs[2]),
          sideR(inputs[3] ? inputs[3] : inputs[2]), outL(outputs[0]), outR(outputs[1] ? outputs[1] : outputs[0])
    {
    }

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
    double lfoIncrement = 0.0;
    int32_t mode = 0;
    bool hasBoundary = false; // false while the delay period is 0: no beat grid to count on
    int64_t counter = 0;      // samples since the last delay-period boundary
    int64_t periodLength = 0;
    int64_t blinkLength = 0;
    double hiCutPole = 0.0, hiCutGain = 1.0;
};

namespace engine {

inline constexpr double kGuard = 1e-28;

// Three cascaded biquads on both channels. A channel whose state overflowed (a runaway feedback
// loop) restarts from silence instead of poisoning every later sample.
inline dspmath::Stereo clockFiltered(const std::array<dspmath::StereoBiquadCoefficients, 3>& filter,
                                     std::array<dspmath::StereoBiquadHistory, 3>& state, dspmath::Stereo x)
{
    dspmath::Stereo y = x;
    for (std::size_t stage = 0; stage < 3; ++stage)
        y = dspmath::tickBiquad(filter[stage], state[stage], y, kGuard);
    for (int channel = 0; channel < 2; ++channel) {
        if (!std::isfinite(y[channel])) {
            for (dspmath::StereoBiquadHistory& h : state)
                h.x1[channel] = h.x2[channel] = h.y1[channel] = h.y2[channel] = 0.0;
            y[channel] = 0.0;
        }
    }
    return y;
}

inline double finiteOrZero(double x) { return dspmath::finiteOrZero(x); }

inline void push(std::array<dspmath::Stereo, 4>& history, dspmath::Stereo newest)
{
    history[0] = history[1];
    history[1] = history[2];
    history[2] = history[3];
    history[3] = newest;
}

inline dspmath::Stereo interpolate(const std::array<dspmath::Stereo, 4>& h, double x)
{
    return dspmath::catmullRom(h[0], h[1], h[2], h[3], x);
}

} // namespace engine

inline void QelVantorTavine_v2Effect::stepDelayPeriod(BlockSetup& block)
{
    block.counter += 1;
    blinkPulse = block.counter < block.blinkLength ? 1.0 : dspmath::flush(blinkPulse * 0.9991, engine::kGuard);
    blinkPeak = std::max(blinkPeak, blinkPulse);
    if (!block.hasBoundary || block.counter <= block.periodLength)
        return;
    block.counter = 0;
    // At a boundary a pending freeze engages; a released one clears its lamp.
    if (infRepeatOn) {
        if (!infHold) {
            infHold = infEngaged = true;
            infFade = 0.001;
        }
    } else {
        infEngaged = false;
    }
}

inline void QelVantorTavine_v2Effect::stepSmoothers()
{
    auto glide = [this](double& value, double target) {
        value = dspmath::flush(smoothGain * target + smoothPole * value, engine::kGuard);
    };
    glide(inputGainSmoothed, inputGainTarget);
    glide(outputGainSmoothed, outputGainTarget);
    feedbackSmoothed = smoothGain * feedbackValue + smoothPole * feedbackSmoothed;
    glide(mixSmoothed, mixTarget);
    glide(processSmoothed, processTarget);
    glide(sideChainMonitorSmoothed, sideChainMonitorValue);
    glide(sideChainIntExtSmoothed, sideChainIntExtValue);
    glide(bypassSmoothed, bypassTarget);
}

// Equal-power mix; once the smoothers have settled the gains are reused instead of recomputed.
inline void QelVantorTavine_v2Effect::stepMixGains()
{
    if (mixSmoothed == mixGainsFor && outputGainSmoothed == outputGainFor)
        return;
    mixGainsFor = mixSmoothed;
    outputGainFor = outputGainSmoothed;
    const double angle = mixSmoothed * 1.5707963705062866;
    dryGain = std::cos(angle) * outputGainSmoothed;
    wetGain = std::sin(angle) * outputGainSmoothed;
}

inline void QelVantorTavine_v2Effect::stepLfo(double increment)
{
    const double v = lfoSquare ? (lfoPhase > 0.0 ? -1.0 : 1.0) : -dspmath::fastSin(lfoPhase);
    lfoPhase += increment;
    if (lfoPhase >= dspmath::kPi)
        lfoPhase -= dspmath::kTwoPi;
    if (!std::isfinite(lfoPhase))
        lfoPhase = 0.0;
    lfoMod = engine::finiteOrZero(v * waveformDistance);
}

inline double QelVantorTavine_v2Effect::sideChainMix(double x, double side, double& level) const
{
    const double s = sideChainIntExtSmoothed;
    const double mixed = (1.0 - s) * x + s * side;
    level = std::max(level, std::fabs(mixed));
    return mixed;
}

inline void QelVantorTavine_v2Effect::meterInput(double peak)
{
    if (inputPeakRead) {
        inputPeakRead = false;
        inputPeak = 0.0;
    }
    inputPeak = std::max(inputPeak, peak);
}

// The clock: `modulatedFactor` is the clock factor before Delay X2 (1 = one tick per sample).
// Each tick interpolates the write side at its exact moment within the sample, moves the delay
// line one step and feeds the read side's history.
inline void QelVantorTavine_v2Effect::runClock(double modulatedFactor, double inputL, double inputR)
{
    double factor = modulatedFactor;
    if (!(factor >= kMinClockFactor))
        factor = kMinClockFactor; // NaN lands here too
    if (factor > kMaxClockFactor)
        factor = kMaxClockFactor;
    clockFactor = factor * x2Factor;
    const double rate = 1.0 / clockFactor;
    if (!std::isfinite(clockPhase) || !(clockRate > 0.0) || !std::isfinite(clockRate)) {
        clockPhase = 0.0;
        clockRate = rate;
    }
    // The next tick keeps its moment in time across a change of rate.
    const double t = 1.0 - (1.0 - clockPhase) * rate / clockRate;
    clockRate = rate;
    clockPhase = t + rate;
    engine::push(inputHistory, dspmath::stereo(inputL, inputR));
    for (int32_t j = 0; clockPhase >= 1.0; ++j) {
        if (j == kMaxTicksPerSample) {
            clockPhase -= std::floor(clockPhase);
            break;
        }
        clockPhase -= 1.0;
        const double mu = (1.0 - t + j) / rate;
        const dspmath::Stereo written = engine::interpolate(inputHistory, mu);
        delayLine.tick(written[0], written[1], infFade, infHold);
        infFade = std::min(1.0, infFade * fadeRise50);
        engine::push(readHistory, dspmath::stereo(engine::finiteOrZero(delayLine.lastReadL),
                                                  engine::finiteOrZero(delayLine.lastReadR)));
    }
}

inline void QelVantorTavine_v2Effect::readDelayed(double& wetL, double& wetR, double dL, double dR) const
{
    // A delay below 3 samples is bypassed: the wet signal is the undelayed input.
    if (delaySamplesExact < 3.0 && !infHold) {
        wetL = dL;
        wetR = dR;
        return;
    }
    const dspmath::Stereo wet = engine::interpolate(readHistory, clockPhase);
    wetL = engine::finiteOrZero(wet[0]);
    wetR = engine::finiteOrZero(wet[1]);
}
