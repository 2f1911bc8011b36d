// Engine B ("Lims" and "Full"): the clocked delay with the modelled unit's level stages, envelope
// follower, output filter and, in "Full", the 14-bit converters and the random clock drift.
#include <cmath>

#include "dsp/EngineSteps.h"

namespace {

// The modelled unit's input stage runs 4.5 dB hot into its level stages; the output trims it
// back (boost times trim is 1.0001).
constexpr double kInputBoost = 1.679;
constexpr double kOutputTrim = 0.59566214352901;
// The input meter's scale, over the reference gain.
constexpr double kMeterScale = 10.0;
// Share of the feedback that passes the hi-cut; the rest goes straight.
constexpr double kHiCutShare = 0.85;
// Without Hi Cut the feedback still passes the modelled unit's 10.8 kHz one-pole.
constexpr double kFixedHiCutHz = 10800.0;
// The modulation's scale from the envelope, over the reference gain, from the modelled circuit.
constexpr double kEnvelopeDepthScale = 12.317071486355836;

// Soft clip of the envelope modulation; keeps the clock factor above about 0.2 at full depth.
double softClip(double m)
{
    if (m > 1.1982)
        return 0.9982;
    if (m < -1.1982)
        return -0.9982;
    const double m2 = m * m;
    return m - 0.0676 * m2 * m2 * m2;
}

} // namespace

template <typename Sample>
__attribute__((always_inline)) inline void QelVantorTavine_v2Effect::fullEngineLoop(Sample** inputs, Sample** outputs,
                                                                                    int32_t numSamples)
{
    using dspmath::Stereo, dspmath::stereo, dspmath::flush, engine::kGuard;
    const Channels<Sample> ch(inputs, outputs);
    BlockSetup block = prepareBlock(ch.hasSideChain(), numSamples);
    const double envK = 1.0 / referenceGain * kEnvelopeDepthScale;
    if (hiCutOn)
        hiCut.setCorner(dspmath::kTwoPi * FeedbackHiCut::kCurveToHz * hiCutFreq, sampleRate);
    else
        hiCut.setCorner(dspmath::kTwoPi * kFixedHiCutHz, sampleRate);
    const bool full = block.mode == 3;
    const double sineWeight = lfo.envelopeWeight();

    // Hot state in locals; written back after the loop.
    LoopState s = loop;
    SmoothedSet v = smoothers.values();
    const SmoothedSet t = targets;

    // The band limiter's gain for each sample is prepared right after the previous sample's was
    // applied (see DynamicsStage::prepareBandGain).
    if (numSamples > 0)
        bandLimiterStage.prepareBandGain();
    for (int32_t i = 0; i < numSamples; ++i) {
        const auto [mainL, mainR, sideL, sideR] = ch.frameAt(i);
        const Stereo main = stereo(mainL, mainR);

        engine::stepDelayPeriod(s, block, infRepeatOn);
        smoothers.step(v, t, kGuard);
        const Stereo tap = flush(main * v.inputGain * kInputBoost, kGuard);

        // The limiter only drives its meter (its output is not used), and nothing in the sample
        // waits for it, so its three parts are spread over the loop and overlap with the rest.
        limiterStage.beginLimiter(tap);

        const Stereo limited = bandLimiterStage.applyBandGain(inputFilter.process(tap + s.feedback));
        if (i + 1 < numSamples)
            bandLimiterStage.prepareBandGain();
        limiterStage.limiterGain();
        const Stereo a = engine::finiteOrZero(allPass.process(dcBlockerLoop.process(limited)));

        const Stereo mixed = engine::sideChainMix(a, stereo(sideL, sideR), v.sideChainIntExt, s.sideChainLevel);
        engine::meterInput(s, std::max(std::fabs(a[0]), std::fabs(a[1])) * kMeterScale / referenceGain);

        // Envelope modulation: slower clock (longer delay) as the level rises, or faster inverted.
        // The mean of both channels, at the detector's level (0.297) times 1.4142.
        const double level = (std::fabs(mixed[0]) + std::fabs(mixed[1])) * 0.5 * 0.297 * 1.4142;
        const double e = envelopeFollower.process(level);
        double m = std::sqrt(e * 8.0 * 0.75 * envScale * envK) + envOffset;
        if (envInvertOn)
            m = (m + 0.125) * 1.4142;
        m = dspmath::finiteOrZero(softClip(m * 0.875) * 0.8 * sineWeight);
        const double envMod = envInvertOn ? m : -m;

        mixGains.update(v.mix, v.outputGain);
        const double lfoMod = lfo.process();

        Stereo d = a * (1.0 - v.bypass);
        double drifted = 0.0;
        if (full) {
            d = dac.processDac(adc.processAdc(d));
            drifted = drift.process();
        }
        const Stereo wet = clockedDelay(s, block, (lfoMod + envMod) * v.depth + vcoBase + drifted, d);

        // Feedback: 85 % through the hi-cut, 15 % straight; Delay X2 halves its gain here.
        const Stereo y = hiCut.process(wet);
        const Stereo f = wet + kHiCutShare * (y - wet);
        s.feedback = s.infHold ? f : v.feedback * f * feedbackSign * block.invX2;

        const Stereo o = dcBlockerOut.process(outputFilter.process(wet));
        const Stereo out = mixOutput(v, block, o, tap, main, mixed, kInputBoost, kOutputTrim);
        ch.write(i, out[0], out[1]);
        limiterStage.finishLimiter();
    }
    finishBlock(s, v, numSamples, limiterStage.meter(), bandLimiterStage.meter());
}

template <typename Sample>
void QelVantorTavine_v2Effect::processFullEngine(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    runInBestForm(
        wideVectors, [&]() __attribute__((always_inline)) { fullEngineLoop(inputs, outputs, numSamples); });
}

template void QelVantorTavine_v2Effect::processFullEngine<float>(float**, float**, int32_t);
template void QelVantorTavine_v2Effect::processFullEngine<double>(double**, double**, int32_t);
