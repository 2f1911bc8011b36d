// Engine A ("Clean" and "Legacy"): clocked delay with a moving-average detector and simple limiter.
#include <cmath>
#include <numeric>

#include "dsp/EngineSteps.h"

template <typename Sample>
void QelVantorTavine_v2Effect::processCleanEngine(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    using engine::kGuard;
    using dspmath::flush;
    const Channels<Sample> ch(inputs, outputs);
    BlockSetup block = prepareBlock(ch.hasSideChain(), numSamples);
    averageSumL = std::accumulate(averageL.begin(), averageL.begin() + averageLength, 0.0);
    averageSumR = std::accumulate(averageR.begin(), averageR.begin() + averageLength, 0.0);
    const double k = 1.4142 / referenceGain * 2.7542 * 2.7542; // detector scale
    if (hiCutOn) {
        block.hiCutPole = std::exp(-19792.033717615697 * hiCutFreq / sampleRate); // 2 pi 3150 Hz
        block.hiCutGain = 1.0 - block.hiCutPole;
    }
    const bool legacy = block.mode == 1;
    const double* dryL = dryFromFullTap ? &tapFullL : &tapL;
    const double* dryR = dryFromFullTap ? &tapFullR : &tapR;

    for (int32_t i = 0; i < numSamples; ++i) {
        const auto [mainL, mainR, sideL, sideR] = ch.frameAt(i);

        stepDelayPeriod(block);
        stepSmoothers();
        tapL = flush(mainL * inputGainSmoothed, kGuard);
        tapR = flush(mainR * inputGainSmoothed, kGuard);
        limiterStage.meterL = limiterStage.meterR = 1.0;

        const dspmath::Stereo filtered = engine::clockFiltered(clockFilter, clockFilterState, dspmath::stereo(tapL, tapR));
        double xL = filtered[0] + feedbackL;
        double xR = filtered[1] + feedbackR;

        // Moving-average detector; "Legacy" divides by it above a threshold.
        const double aL = std::fabs(xL * k);
        const double aR = std::fabs(xR * k);
        averageSumL += aL - averageL[std::size_t(averageCursor)];
        averageL[std::size_t(averageCursor)] = aL;
        averageSumR += aR - averageR[std::size_t(averageCursor)];
        averageR[std::size_t(averageCursor)] = aR;
        averageCursor = averageCursor + 1 >= averageLength ? 0 : averageCursor + 1;
        const double mL = averageSumL * 0.363082 / averageLength;
        const double mR = averageSumR * 0.363082 / averageLength;
        const double gL = mL > 2.0 ? 1.0 / mL : 1.0 - mL * 0.25;
        const double gR = mR > 2.0 ? 1.0 / mR : 1.0 - mR * 0.25;
        double level;
        if (legacy) {
            xL *= gL;
            xR *= gR;
            level = (gR * aR + gL * aL) * 0.5;
            bandLimiterStage.meterL = gL;
            bandLimiterStage.meterR = gR;
        } else {
            level = std::atan((aL + aR) * 0.5);
            bandLimiterStage.meterL = bandLimiterStage.meterR = 1.0;
        }
        xL = engine::finiteOrZero(xL);
        xR = engine::finiteOrZero(xR);

        const double s = sideChainIntExtSmoothed;
        const double mixedL = sideChainMix(xL, sideL, sideChainLevelL);
        const double mixedR = sideChainMix(xR, sideR, sideChainLevelR);
        meterInput(std::max(std::fabs(xL), std::fabs(xR)) * 14.142 / referenceGain);

        // Envelope: a one-pole whose pole and gain come from 10 Hz and 5 Hz (steady gain about 1/2).
        const double d = s * (std::fabs(sideL) + std::fabs(sideR)) * 0.5 + (1.0 - s) * level;
        const double e = d * envGain + envPole * envelopeA;
        envelopeA = flush(e, kGuard);
        const double v = std::pow(e * k * 0.363082, 0.3);
        envMod = engine::finiteOrZero((envInvertOn ? v - 0.5 : 0.2 - v) * sineWeight);

        if (std::fabs(feedbackSmoothed) < 1e-5)
            feedbackSmoothed = 0.0;
        depthSmoothed = flush(smoothGain * depthCurve + smoothPole * depthSmoothed, 1e-25);
        stepMixGains();
        stepLfo(block.lfoIncrement);

        const double dL = xL * (1.0 - bypassSmoothed);
        const double dR = xR * (1.0 - bypassSmoothed);
        runClock((envMod + lfoMod) * depthSmoothed + vcoBase, dL, dR);
        double wetL, wetR;
        readDelayed(wetL, wetR, dL, dR);

        // The hi-cut acts on the feedback path only.
        const double yL = flush(wetL * block.hiCutGain + block.hiCutPole * hiCutStateL, kGuard);
        const double yR = flush(wetR * block.hiCutGain + block.hiCutPole * hiCutStateR, kGuard);
        hiCutStateL = yL;
        hiCutStateR = yR;
        if (infHold) {
            feedbackL = yL;
            feedbackR = yR;
        } else {
            feedbackL = feedbackSmoothed * yL * feedbackSign;
            feedbackR = feedbackSmoothed * yR * feedbackSign;
        }

        const double m = sideChainMonitorSmoothed;
        const double wetScale = delaySign * block.invX2 * wetGain * (1.0 - bypassSmoothed);
        const double outR = ((wetR * wetScale + dryGain * *dryR) * processSmoothed + mainR * (1.0 - processSmoothed))
                                * (1.0 - m)
                            + m * mixedR;
        const double outL = ((wetL * wetScale + dryGain * *dryL) * processSmoothed + mainL * (1.0 - processSmoothed))
                                * (1.0 - m)
                            + m * mixedL;
        // Right first: a mono output (both pointers equal) keeps the left result.
        ch.outR[i] = Sample(outR);
        ch.outL[i] = Sample(outL);
    }
    finishBlock();
}

template void QelVantorTavine_v2Effect::processCleanEngine<float>(float**, float**, int32_t);
template void QelVantorTavine_v2Effect::processCleanEngine<double>(double**, double**, int32_t);
