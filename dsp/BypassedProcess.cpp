// The bypassed process: input to output unchanged, the delay line filling with silence.
#include <algorithm>

#include "dsp/DenormalFlush.h"
#include "dsp/EngineSteps.h"

template <typename Sample>
void QelVantorTavine_v2Effect::processBypassed(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    // This is counted before the null check, so a call with missing buffers still counts as a
    // process call.
    processCount += 1;
    if (inputs == nullptr || outputs == nullptr || inputs[0] == nullptr || outputs[0] == nullptr)
        return;
    ScopedDenormalFlush denormals;
    const Channels<Sample> ch(inputs, outputs);
    sideChainPresent = ch.hasSideChain() ? 1.0 : 0.0;

    for (int32_t i = 0; i < numSamples; ++i) {
        // The write position keeps moving one step per sample and leaves zeros behind, so the
        // bypassed span holds silence rather than old audio.
        delayLine.writeSilence();
        ch.write(i, ch.read(ch.mainL, i), ch.read(ch.mainR, i));
    }
    // The lazy clear keeps progressing while bypassed: up to kDelaySweepChunks stale chunks a
    // block.
    delayLine.sweep(kDelaySweepChunks);

    updateDelayLength();
    clearRunningState();
    loop.inputPeakRead = true;
    loop.sideChainLevel = dspmath::Stereo{};
    smoothers.stepBypassed(targets);
    lfo.showRest(); // output 45 reads 0 while bypassed
    clock.setFactor(vcoBase);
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
