// Engine A ("Clean" and "Legacy"): clocked delay with a moving-average detector and simple limiter.
#include <cmath>

#include "dsp/EngineSteps.h"

namespace {

// The input meter's scale, over the reference gain.
constexpr double kMeterScale = 14.142;
// Above this mean level "Legacy" divides by it; below, it bends the gain down gently.
constexpr double kLegacyKnee = 2.0;
// The envelope's curve: level^0.3, centred by these offsets (normal and inverted).
constexpr double kEnvelopeExponent = 0.3;
constexpr double kEnvelopeOffset = 0.2, kInvertedEnvelopeOffset = 0.5;

} // namespace

template <typename Sample>
__attribute__((always_inline)) inline void QelVantorTavine_v2Effect::cleanEngineLoop(Sample** inputs, Sample** outputs,
                                                                                     int32_t numSamples)
{
    using dspmath::Stereo, dspmath::stereo, dspmath::flush, engine::kGuard;
    const Channels<Sample> ch(inputs, outputs);
    BlockSetup block = prepareBlock(ch.hasSideChain(), numSamples);
    averageDetector.beginBlock();
    // The detector's scale: full scale at the reference level, in the high-sensitivity range.
    const double k = 1.4142 / referenceGain * 2.7542 * 2.7542;
    if (hiCutOn)
        hiCut.setCorner(dspmath::kTwoPi * FeedbackHiCut::kCurveToHz * hiCutFreq, sampleRate);
    else
        hiCut.setOpen();
    const bool legacy = block.mode == 1;
    const double sineWeight = lfo.envelopeWeight();
    Stereo meter2{1.0, 1.0};

    // Hot state in locals; written back after the loop.
    LoopState s = loop;
    SmoothedSet v = smoothers.values();
    const SmoothedSet t = targets;

    for (int32_t i = 0; i < numSamples; ++i) {
        const auto [mainL, mainR, sideL, sideR] = ch.frameAt(i);
        const Stereo main = stereo(mainL, mainR);

        engine::stepDelayPeriod(s, block, infRepeatOn);
        smoothers.step(v, t, 1e-25);
        const Stereo tap = flush(main * v.inputGain, kGuard);
        Stereo x = inputFilter.process(tap) + s.feedback;

        // Moving-average detector; "Legacy" divides by it above a threshold.
        const double aL = std::fabs(x[0] * k);
        const double aR = std::fabs(x[1] * k);
        const Stereo mean = averageDetector.process(aL, aR);
        const double gL = mean[0] > kLegacyKnee ? 1.0 / mean[0] : 1.0 - mean[0] * 0.25;
        const double gR = mean[1] > kLegacyKnee ? 1.0 / mean[1] : 1.0 - mean[1] * 0.25;
        double level;
        if (legacy) {
            x *= stereo(gL, gR);
            level = (gR * aR + gL * aL) * 0.5;
            meter2 = stereo(gL, gR);
        } else {
            level = std::atan((aL + aR) * 0.5);
        }
        x = engine::finiteOrZero(x);

        const double sc = v.sideChainIntExt;
        const Stereo mixed = engine::sideChainMix(x, stereo(sideL, sideR), sc, s.sideChainLevel);
        engine::meterInput(s, std::max(std::fabs(x[0]), std::fabs(x[1])) * kMeterScale / referenceGain);

        // Envelope: a one-pole whose pole and gain come from 10 Hz and 5 Hz (steady gain about 1/2).
        const double d = sc * (std::fabs(sideL) + std::fabs(sideR)) * 0.5 + (1.0 - sc) * level;
        const double e = d * envGain + envPole * s.envelopeA;
        s.envelopeA = flush(e, kGuard);
        // fastPow agrees with std::pow within 1e-13 relative: far below the sound, at a fraction of the cost.
        const double ev = dspmath::fastPow(e * k * AverageDetector::kScale, kEnvelopeExponent);
        const double envMod =
            dspmath::finiteOrZero((envInvertOn ? ev - kInvertedEnvelopeOffset : kEnvelopeOffset - ev) * sineWeight);

        mixGains.update(v.mix, v.outputGain);
        const double lfoMod = lfo.process();

        const Stereo wet = clockedDelay(s, block, (envMod + lfoMod) * v.depth + vcoBase, x * (1.0 - v.bypass));

        // The hi-cut acts on the feedback path only.
        const Stereo y = hiCut.process(wet);
        s.feedback = s.infHold ? y : v.feedback * y * feedbackSign;

        const Stereo out = mixOutput(v, block, wet, tap, main, mixed, 1.0, 1.0);
        ch.write(i, out[0], out[1]);
    }
    // Engine A has no level stage of its own: its first meter shows no reduction.
    finishBlock(s, v, numSamples, stereo(1.0, 1.0), meter2);
}

template <typename Sample>
void QelVantorTavine_v2Effect::processCleanEngine(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    runInBestForm(
        wideVectors, [&]() __attribute__((always_inline)) { cleanEngineLoop(inputs, outputs, numSamples); });
}

template void QelVantorTavine_v2Effect::processCleanEngine<float>(float**, float**, int32_t);
template void QelVantorTavine_v2Effect::processCleanEngine<double>(double**, double**, int32_t);
