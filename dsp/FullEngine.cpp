// Engine B ("Lims" and "Full"): the clocked delay with the modelled unit's level stages, envelope
// follower, output filter and, in "Full", the 14-bit converters and the random clock drift.
#include <cmath>

#include "dsp/EngineSteps.h"

namespace {

constexpr double kInputBoost = 1.679;
constexpr double kOutputTrim = 0.59566214352901; // boost times trim is 1.0001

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
void QelVantorTavine_v2Effect::processFullEngine(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    using engine::kGuard;
    using dspmath::flush;
    const Channels<Sample> ch(inputs, outputs);
    BlockSetup block = prepareBlock(ch.hasSideChain(), numSamples);
    const double r = 1.0 / referenceGain;
    const double envK = r * 12.317071486355836;
    // Without Hi Cut the feedback still passes a fixed 10.8 kHz one-pole.
    block.hiCutPole = hiCutOn ? std::exp(-19792.033717615697 * hiCutFreq / sampleRate)
                              : std::exp(-67858.40131753954 / sampleRate);
    block.hiCutGain = 1.0 - block.hiCutPole;
    const bool full = block.mode == 3;
    const double* dryL = dryFromFullTap ? &tapFullL : &tapL;
    const double* dryR = dryFromFullTap ? &tapFullR : &tapR;

    // The band limiter's gain for each sample is prepared right after the previous sample's was
    // applied (see DynamicsStage::prepareBandGain).
    if (numSamples > 0)
        bandLimiterStage.prepareBandGain();
    for (int32_t i = 0; i < numSamples; ++i) {
        const auto [mainL, mainR, sideL, sideR] = ch.frameAt(i);

        stepDelayPeriod(block);
        stepSmoothers();
        tapL = flush(mainL * inputGainSmoothed * kInputBoost, kGuard);
        tapR = flush(mainR * inputGainSmoothed * kInputBoost, kGuard);

        // The limiter runs on a copy: at blend weight 1 it only drives its meter, and nothing in
        // the sample waits for it, so its three parts are spread over the loop (see
        // DynamicsStage::beginLimiter) and overlap with the rest.
        if constexpr (kLimiterBlend == 1.0) {
            limiterStage.beginLimiter(tapL, tapR);
            // The blend below would turn a non-finite copy into NaN even at weight 1.
            tapFullL = tapL;
            tapFullR = tapR;
        } else {
            double sL = tapL, sR = tapR;
            limiterStage.processSaturation(&sL, &sR);
            limiterStage.processLimiter(&sL, &sR);
            tapFullL = kLimiterBlend * tapL + (1.0 - kLimiterBlend) * sL;
            tapFullR = kLimiterBlend * tapR + (1.0 - kLimiterBlend) * sR;
        }

        const dspmath::Stereo filtered =
            engine::clockFiltered(clockFilter, clockFilterState, dspmath::stereo(tapFullL + feedbackL, tapFullR + feedbackR));
        double xL = filtered[0];
        double xR = filtered[1];
        bandLimiterStage.applyBandGain(&xL, &xR);
        if (i + 1 < numSamples)
            bandLimiterStage.prepareBandGain();
        if constexpr (kLimiterBlend == 1.0)
            limiterStage.limiterGain();
        const dspmath::Stereo blocked = dcBlockerLoop.process(dspmath::stereo(xL, xR));
        const dspmath::Stereo passed = dspmath::tickBiquad(allPass, allPassState, blocked, 1e-25);
        const double aL = engine::finiteOrZero(passed[0]);
        const double aR = engine::finiteOrZero(passed[1]);

        const double mixedL = sideChainMix(aL, sideL, sideChainLevelL);
        const double mixedR = sideChainMix(aR, sideR, sideChainLevelR);
        meterInput(std::max(std::fabs(aL), std::fabs(aR)) * 10.0 / referenceGain);

        const double level = (std::fabs(mixedL) + std::fabs(mixedR)) * 0.5 * 0.297 * 1.4142;
        const double e = envelopeFollower.process(level);
        double m = std::sqrt(e * 8.0 * 0.75 * envScale * envK) + envOffset;
        if (envInvertOn)
            m = (m + 0.125) * 1.4142;
        m = engine::finiteOrZero(softClip(m * 0.875) * 0.8 * sineWeight);
        envMod = envInvertOn ? m : -m;

        if (std::fabs(feedbackSmoothed) < 1e-5)
            feedbackSmoothed = 0.0;
        depthSmoothed = flush(smoothGain * depthCurve + smoothPole * depthSmoothed, kGuard);
        stepMixGains();
        stepLfo(block.lfoIncrement);

        double dL = aL * (1.0 - bypassSmoothed);
        double dR = aR * (1.0 - bypassSmoothed);
        double d = 0.0;
        if (full) {
            const dspmath::Stereo converted = dac.processDac(adc.processAdc(dspmath::stereo(dL, dR)));
            dL = converted[0];
            dR = converted[1];
            d = drift.process();
        }
        runClock((lfoMod + envMod) * depthSmoothed + vcoBase + d, dL, dR);
        double wetL, wetR;
        readDelayed(wetL, wetR, dL, dR);

        // Feedback: 85 % through the hi-cut, 15 % straight; Delay X2 halves its gain here.
        const double yL = flush(wetL * block.hiCutGain + block.hiCutPole * hiCutStateL, kGuard);
        const double yR = flush(wetR * block.hiCutGain + block.hiCutPole * hiCutStateR, kGuard);
        hiCutStateL = yL;
        hiCutStateR = yR;
        const double fL = wetL + 0.85 * (yL - wetL);
        const double fR = wetR + 0.85 * (yR - wetR);
        if (infHold) {
            feedbackL = fL;
            feedbackR = fR;
        } else {
            feedbackL = feedbackSmoothed * fL * feedbackSign * block.invX2;
            feedbackR = feedbackSmoothed * fR * feedbackSign * block.invX2;
        }

        const dspmath::Stereo wetFiltered = engine::clockFiltered(clockFilter, outputFilterState, dspmath::stereo(wetL, wetR));
        const dspmath::Stereo o = dcBlockerOut.process(wetFiltered);
        const double oL = o[0];
        const double oR = o[1];

        const double mon = sideChainMonitorSmoothed;
        const double wetScale = delaySign * block.invX2 * wetGain * (1.0 - bypassSmoothed);
        const double dryMix = 1.0 - processSmoothed;
        const double outR =
            ((oR * wetScale + dryGain * *dryR) * processSmoothed + mainR * kInputBoost * dryMix) * kOutputTrim
                * (1.0 - mon)
            + mon * mixedR;
        const double outL =
            ((oL * wetScale + dryGain * *dryL) * processSmoothed + mainL * kInputBoost * dryMix) * kOutputTrim
                * (1.0 - mon)
            + mon * mixedL;
        ch.outR[i] = Sample(outR);
        ch.outL[i] = Sample(outL);
        if constexpr (kLimiterBlend == 1.0) {
            double sL, sR;
            limiterStage.finishLimiter(&sL, &sR);
        }
    }
    finishBlock();
}

template void QelVantorTavine_v2Effect::processFullEngine<float>(float**, float**, int32_t);
template void QelVantorTavine_v2Effect::processFullEngine<double>(double**, double**, int32_t);
