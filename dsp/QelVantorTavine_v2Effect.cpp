// The effect's lifecycle: construction, sample rate, reset, delay-time arithmetic, coefficients.
#include "dsp/QelVantorTavine_v2Effect.h"

#include <algorithm>
#include <cmath>

#include "dsp/DenormalFlush.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

using dspmath::kTwoPi;

QelVantorTavine_v2Effect::QelVantorTavine_v2Effect()
{
    // The converter needs the shared expansion table before any block runs, so it is attached
    // first.
    dac.useExpansionTable(&ExpansionTable::shared());
    setUpBlocks();
    drift.setup(sampleRate);
    delayLine.setup(sampleRate);
    clearDelayLine();
    applyDynamicsSettings();
    applyGlobal();

    setSampleRate(44100.0);
    // Each parameter is set to its default, and the reset that follows rebuilds the delay length
    // and filter corners from those values.
    for (int32_t id = 0; id < kEffectParameterCount; ++id)
        setParameter(id, getParameterDefault(id));
    reset();
}

bool QelVantorTavine_v2Effect::setSampleRateChecked(double rate)
{
    const bool inRange = rate >= 44100.0 && rate <= 384000.0;
    // For example, 22050 is raised to 44100 and 500000 is lowered to 384000; in both cases the
    // function returns false.
    sampleRate = inRange ? rate : (rate > 384000.0 ? 384000.0 : 44100.0);
    sampleRateInt = int32_t(sampleRate);
    lfo.setup(sampleRate);
    // The LFO's free increment depends on the rate, so the stored rate parameter is applied again.
    setParameter(kLfoRate, lfoRateValue);
    setUpBlocks();
    drift.setup(sampleRate);
    reset();
    return inRange;
}

// The blocks take the rate clamped to 44100..800000 (the dynamics stages: 44100 outside
// 40000..800000); the effect's own range is narrower, so they all see `sampleRate`. The drift is
// set up apart: the bypassed process restarts every block but the drift.
void QelVantorTavine_v2Effect::setUpBlocks()
{
    adc.setup(sampleRate);
    dac.setup(sampleRate);
    limiterStage.setup(sampleRate);
    bandLimiterStage.setup(sampleRate);
    envelopeFollower.setup(sampleRate);
    dcBlockerLoop.setup(sampleRate);
    dcBlockerOut.setup(sampleRate);
}

void QelVantorTavine_v2Effect::reset()
{
    peakDither = 1e-6;
    beatPosition = 0.0;
    lfo.forgetHostPosition();
    loop.envelopeA = 0.0;
    sampleRateInt = int32_t(sampleRate);
    targets.process = processOn ? 1.0 : 0.0;
    smoothers.setup(sampleRate);
    // The smoothers start at their targets after a reset, so nothing glides in.
    smoothers.jumpTo(targets);
    loop.infFade = 0.001;
    sideChainPresent = 0.0;
    loop.sideChainLevel = dspmath::Stereo{};

    setUpBlocks();
    drift.setup(sampleRate);

    delayLine.setup(sampleRate); // the write position back at the start

    updateDelayLength();
    updateRateCoefficients();
    allPass.setup(sampleRate);
    averageDetector.setup(sampleRateInt);

    // Both clock filters get the same corner, chosen by Delay X2.
    const double cutoff = delayX2On ? ClockFilter::kCornerX2Hz : ClockFilter::kCornerHz;
    inputFilter.setCorner(cutoff, sampleRate);
    outputFilter.setCorner(cutoff, sampleRate);
    applyDynamicsSettings();

    clearDelayLine();
    updateDelayLength();
    processCount = 0;
    lastSeenCount = 1000001;
    lastActivityTick = nowMs();
}

void QelVantorTavine_v2Effect::applyDynamicsSettings()
{
    limiterStage.configure(kLimiterSettings);
    bandLimiterStage.configure(kBandLimiterSettings);
}

void QelVantorTavine_v2Effect::clearRunningState()
{
    averageDetector.reset();
    loop.blinkPulse = loop.blinkPeak = 0.0;
    blinkRead = false;
    loop.inputPeak = 0.0;
    lfo.reset();
    clock.reset();
    inputFilter.reset();
    outputFilter.reset();
    hiCut.reset();
    loop.feedback = dspmath::Stereo{};
}

void QelVantorTavine_v2Effect::clearDelayLine()
{
    delayLine.clear();
    clearRunningState();
}

void QelVantorTavine_v2Effect::updateNoteDelay()
{
    noteDelayValue = std::min(1.0, curves::delayTimeValue(curves::noteMs(delayFracNum, delayFracDen, tempo)));
    // While Inf Repeat holds, delayMs is not changed, so the held loop keeps its length; only
    // noteDelayValue follows the tempo.
    if (infRepeatOn)
        return;
    if (clockMode) {
        // In clock mode, delayChanged marks the new time as pending for updateDelayLength; the
        // manual branch does not set it.
        delayMs = curves::delayTimeMs(noteDelayValue);
        delayChanged = true;
    } else {
        delayMs = curves::delayTimeMs(delayTimeValue);
    }
}

void QelVantorTavine_v2Effect::updateDelayLength()
{
    // For example, 500 ms at 48000 Hz gives 24000 samples; the line gets the truncated whole
    // count, and the exact value is kept alongside it.
    delaySamplesExact = delayMs * sampleRate / 1000.0;
    delayLine.setDelay(int32_t(delaySamplesExact));
    delayChanged = false;
}

void QelVantorTavine_v2Effect::updateRateCoefficients()
{
    envPole = std::exp(-kTwoPi * 10.0 / sampleRate);
    envGain = 1.0 - std::exp(-kTwoPi * 5.0 / sampleRate);
    // n is the number of samples in 50 ms: 2400 at 48000 Hz. Raising 1000^(1/n) to the n-th power
    // gives 1000, a 60 dB rise over n steps. The rate is never below 44100 Hz, so n is never zero.
    const int32_t n = (sampleRateInt * 50) / 1000;
    fadeRise50 = std::pow(1000.0, 1.0 / n);
}

template <typename Sample>
void QelVantorTavine_v2Effect::processBlock(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    // The count rises even when the block is then skipped for missing channels.
    processCount += 1;
    if (inputs == nullptr || outputs == nullptr || inputs[0] == nullptr || outputs[0] == nullptr)
        return;
    ScopedDenormalFlush denormals;
    numSamples = std::max(numSamples, 0);
    // The mode is 3 times the stored value, rounded: for example, 1/3 gives 1 and 0.5 gives 2.
    // Modes 0 and 1 run engine A, and 2 and 3 run engine B.
    if (processingMode() < 2)
        processCleanEngine(inputs, outputs, numSamples);
    else
        processFullEngine(inputs, outputs, numSamples);
}

void QelVantorTavine_v2Effect::process32(float** inputs, float** outputs, int32_t numSamples)
{
    processBlock(inputs, outputs, numSamples);
}

void QelVantorTavine_v2Effect::process64(double** inputs, double** outputs, int32_t numSamples)
{
    processBlock(inputs, outputs, numSamples);
}
