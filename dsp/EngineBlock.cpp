// Block start and end shared by both engines: transport, tempo, LFO sync, beat grid, meters.
#include <algorithm>
#include <cmath>

#include "dsp/EngineSteps.h"
#include "parameters/ParameterCurves.h"

QelVantorTavine_v2Effect::BlockSetup QelVantorTavine_v2Effect::prepareBlock(bool sideChainPresentNow,
                                                                            int32_t numSamples)
{
    BlockSetup block;
    sideChainPresent = sideChainPresentNow ? 1.0 : 0.0;
    block.invX2 = 1.0 / x2Factor;
    loop.sideChainLevel = dspmath::Stereo{};
    block.mode = processingMode();

    const QelTimeInfo* info = host != nullptr ? host->getTimeInfo(kTimeInfoFilter) : nullptr;
    // A host value that is not a number is treated as absent, so it cannot poison the beat position,
    // the LFO phase or the tempo.
    bool positionValid = false;
    if (info != nullptr) {
        const double before = tempo;
        double t = tempo;
        if ((info->flags & QelTimeInfo::kTempoValid) != 0 && std::isfinite(info->tempo))
            t = info->tempo;
        tempo = curves::clampTempo(t);
        if (tempo != before && clockMode)
            updateNoteDelay();
        positionValid =
            (info->flags & QelTimeInfo::kProjectTimeMusicValid) != 0 && std::isfinite(info->musicalPosition);
    }
    const double clockFactor = clock.factor();
    const double advance = tempo * numSamples / (sampleRate * 60.0 * clockFactor);
    const double position = positionValid ? info->musicalPosition : 0.0;
    hostSynced = positionValid;
    beatPosition = positionValid && clockMode ? position : beatPosition + advance;
    lfo.beginBlock(positionValid, position, tempo);

    // Samples since the last delay-period boundary on the beat grid. A zero period has no grid.
    const double beatsPerPeriod = delayMs * tempo / 60000.0;
    block.periodLength = int64_t(delayMs * sampleRate / 1000.0);
    // The delay lamp lights for 50 ms of the modelled clock at each boundary.
    block.blinkLength = int64_t(sampleRateInt * 0.05 / clockFactor);
    block.hasBoundary = beatsPerPeriod > 0.0;
    if (block.hasBoundary) {
        const double since = std::fmod(beatPosition, beatsPerPeriod) * sampleRate * 60.0 / tempo;
        block.counter = std::isfinite(since) ? int64_t(since) : 0;
    } else {
        block.counter = block.blinkLength;
    }

    if (delayChanged)
        updateDelayLength();
    block.shortDelay = delaySamplesExact < 3.0;
    block.wetSign = delaySign * block.invX2;
    return block;
}

void QelVantorTavine_v2Effect::finishBlock(const LoopState& state, const SmoothedSet& values, int32_t numSamples,
                                           dspmath::Stereo meter1, dspmath::Stereo meter2)
{
    loop = state;
    smoothers.store(values);
    // An empty block leaves the level meters as they were.
    if (numSamples > 0) {
        reductionMeter1 = meter1;
        reductionMeter2 = meter2;
    }
    // The meter value moves by +-1e-6 every block, so the host sees it change.
    loop.inputPeak += peakDither;
    peakDither = -peakDither;
    delayLine.sweep(kDelaySweepChunks);
}
