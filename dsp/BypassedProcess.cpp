// The bypassed process: input to output unchanged, the delay line filling with silence.
#include <algorithm>

#include "dsp/DenormalFlush.h"
#include "dsp/EngineSteps.h"

template <typename Sample>
void QelVantorTavine_v2Effect::processBypassed(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    processCount += 1;
    if (inputs == nullptr || outputs == nullptr || inputs[0] == nullptr || outputs[0] == nullptr)
        return;
    ScopedDenormalFlush denormals;
    const Channels<Sample> ch(inputs, outputs);
    sideChainPresent = ch.hasSideChain() ? 1.0 : 0.0;
    sideChainLevelL = sideChainLevelR = 0.0;
    blinkPulse = blinkPeak = 0.0;
    delayLine.lastReadL = delayLine.lastReadR = 0.0;

    for (int32_t i = 0; i < numSamples; ++i) {
        delayLine.writeSilence();
        const double left = ch.read(ch.mainL, i);
        const double right = ch.read(ch.mainR, i);
        ch.outR[i] = Sample(right);
        ch.outL[i] = Sample(left);
    }

    delayLine.sweep(kDelaySweepChunks);
    inputPeak = 0.0;
    inputPeakRead = false;
    updateDelayLength();
    processTarget = processSmoothed = processOn ? 1.0 : 0.0;
    blinkRead = false;
    clearRunningState();
    inputGainSmoothed = inputGainTarget;
    outputGainSmoothed = smoothGain * outputGainTarget + smoothPole * outputGainSmoothed;
    mixSmoothed = smoothGain * mixTarget + smoothPole * mixSmoothed;
    feedbackSmoothed = smoothGain * feedbackValue + smoothPole * feedbackSmoothed;
    sideChainIntExtSmoothed = sideChainIntExtValue;
    sideChainMonitorSmoothed = sideChainMonitorValue;
    bypassSmoothed = bypassTarget;
    sideChainLevelL = sideChainLevelR = 0.0;
    lfoPhaseShown = -1.5707963705062866; // output 45 reads 0 while bypassed
    inputPeakRead = true;
    clockFactor = vcoBase;
    setUpBlocks();
}

void QelVantorTavine_v2Effect::processBypassed32(float** inputs, float** outputs, int32_t numSamples)
{
    processBypassed(inputs, outputs, numSamples);
}

void QelVantorTavine_v2Effect::processBypassed64(double** inputs, double** outputs, int32_t numSamples)
{
    processBypassed(inputs, outputs, numSamples);
}
