// The effect's lifecycle: construction, sample rate, reset, delay-time arithmetic, coefficients.
#include "dsp/QelVantorTavine_v2Effect.h"

#include <algorithm>
#include <cmath>

#include "dsp/DenormalFlush.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

using dspmath::kTwoPi;

QelVantorTavine_v2Effect::QelVantorTavine_v2Effect(const Kelvorn::TickClock& clock) : tickClock(clock)
{
    drift.setup(sampleRate);
    dcBlockerLoop.setup(sampleRate);
    dcBlockerOut.setup(sampleRate);
    adc.setup(sampleRate);
    dac.setup(sampleRate);
    dac.useExpansionTable(&dacExpansion);
    envelopeFollower.setup(sampleRate);

    delayLine.setup(sampleRate);
    clearDelayLine();
    applyDynamicsSettings();
    applyGlobal();

    setSampleRate(44100.0);
    processCount = 0;
    lastSeenCount = 1000001;
    reset();

    for (int32_t id = 0; id < kEffectParameterCount; ++id)
        setParameter(id, getParameterDefault(id));
    reset();
}

bool QelVantorTavine_v2Effect::setSampleRateChecked(double rate)
{
    const bool inRange = rate >= 44100.0 && rate <= 384000.0;
    sampleRate = inRange ? rate : (rate > 384000.0 ? 384000.0 : 44100.0);
    sampleRateInt = int32_t(sampleRate);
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
    limiterStage.sampleRate = bandLimiterStage.sampleRate = sampleRate;
    limiterStage.reset();
    bandLimiterStage.reset();
    envelopeFollower.setup(sampleRate);
    dcBlockerLoop.setup(sampleRate);
    dcBlockerOut.setup(sampleRate);
}

void QelVantorTavine_v2Effect::reset()
{
    peakDither = 1e-6;
    beatPosition = 0.0;
    lastHostPosition = 0.0;
    delayLine.readBackward = true;
    delayLine.directionCounter = 0;
    envelopeA = 0.0;
    envMod = 0.0;
    sampleRateInt = int32_t(sampleRate);
    inputGainSmoothed = inputGainTarget;
    outputGainSmoothed = outputGainTarget;
    mixSmoothed = mixTarget;
    feedbackSmoothed = feedbackValue;
    depthSmoothed = depthCurve;
    bypassSmoothed = bypassTarget;
    infFade = 0.001;
    smoothPole = std::exp(-kTwoPi * 30.0 / sampleRate);
    smoothGain = 1.0 - smoothPole;
    processTarget = processSmoothed = processOn ? 1.0 : 0.0;
    sideChainIntExtSmoothed = sideChainIntExtValue;
    sideChainMonitorSmoothed = sideChainMonitorValue;
    sideChainPresent = sideChainLevelL = sideChainLevelR = 0.0;

    setUpBlocks();
    drift.setup(sampleRate);

    delayLine.setup(sampleRate);
    delayLine.writeIndex = 0;

    updateDelayLength();
    updateRateCoefficients();
    const double w = kTwoPi * 2800.0 / sampleRate;
    const double alpha = std::sin(w);
    dspmath::BiquadCoefficients ap;
    ap.a0 = 1.0 + alpha;
    ap.b0 = ap.a2 = (1.0 - alpha) / ap.a0;
    ap.b1 = ap.a1 = -2.0 * std::cos(w) / ap.a0;
    ap.b2 = 1.0;
    allPass = dspmath::pairOf(ap);
    allPassState = {};

    averageLength = sampleRateInt > 200000 ? 32 : sampleRateInt > 100000 ? 16 : sampleRateInt > 50000 ? 8 : 4;
    averageCursor = 0;

    setClockFilter(delayX2On ? 6600.0 : 18000.0);
    applyDynamicsSettings();

    clearDelayLine();
    updateDelayLength();
    processCount = 0;
    lastSeenCount = 1000001;
    lastActivityTick = tickClock.nowMs();
}

void QelVantorTavine_v2Effect::applyDynamicsSettings()
{
    auto apply = [](DynamicsStage& stage, const DynamicsSettings& s) {
        stage.enable = s.enable < 0.5 ? 0.0 : 1.0;
        stage.drive = std::pow(20.0, 1.0 - std::clamp(s.drive, 0.0, 1.0));
        stage.setAttack(s.attack);
        stage.setRelease(s.release);
    };
    apply(limiterStage, kLimiterSettings);
    apply(bandLimiterStage, kBandLimiterSettings);
    bandLimiterStage.bandValue = std::clamp(kBandLimiterSettings.band, 0.0, 1.0);
    bandLimiterStage.bandSeconds = std::pow(1000.0, bandLimiterStage.bandValue) * 0.001;
}

void QelVantorTavine_v2Effect::clearRunningState()
{
    averageL.fill(0.0);
    averageR.fill(0.0);
    blinkPulse = blinkPeak = 0.0;
    blinkRead = false;
    inputPeak = 0.0;
    lfoPhase = lfoPhaseShown = 0.0;
    lfoMod = envMod = 0.0;
    clockPhase = 0.0;
    inputHistory = {};
    readHistory = {};
    clockFilterState.fill({});
    outputFilterState.fill({});
    hiCutStateL = hiCutStateR = 0.0;
    feedbackL = feedbackR = 0.0;
}

void QelVantorTavine_v2Effect::clearDelayLine()
{
    delayLine.clear();
    clearRunningState();
}

void QelVantorTavine_v2Effect::updateNoteDelay()
{
    // 240000 / tempo milliseconds is a whole note.
    noteDelayValue = std::min(1.0, 240000.0 * delayFracNum / (delayFracDen * tempo) / curves::kMaxDelayMs);
    if (infRepeatOn)
        return;
    if (clockMode) {
        delayMs = curves::kMaxDelayMs * noteDelayValue;
        delayChanged = true;
    } else {
        delayMs = curves::delayTimeMs(delayTimeValue);
    }
}

void QelVantorTavine_v2Effect::updateDelayLength()
{
    delaySamplesExact = delayMs * sampleRate / 1000.0;
    delayLine.setDelay(int32_t(delaySamplesExact));
    delayChanged = false;
}

void QelVantorTavine_v2Effect::updateRateCoefficients()
{
    envPole = std::exp(-kTwoPi * 10.0 / sampleRate);
    envGain = 1.0 - std::exp(-kTwoPi * 5.0 / sampleRate);
    const int32_t n = (sampleRateInt * 50) / 1000;
    fadeRise50 = std::pow(1000.0, 1.0 / n);
}

void QelVantorTavine_v2Effect::setClockFilter(double cutoff)
{
    const double ratio = cutoff / sampleRate;
    clockFilter[0] = dspmath::pairOf(dspmath::lowPass(kTwoPi * ratio, 2.2));
    const double warp = (ratio + 0.095) * (ratio + 0.095) + 0.65;
    clockFilter[1] = dspmath::pairOf(dspmath::lowPass(warp * kTwoPi * ratio, 0.62));
    clockFilter[2] = dspmath::pairOf(dspmath::lowPass(kTwoPi * 1.2 * ratio, 0.8));
}

template <typename Sample>
void QelVantorTavine_v2Effect::processBlock(Sample** inputs, Sample** outputs, int32_t numSamples)
{
    processCount += 1;
    if (inputs == nullptr || outputs == nullptr || inputs[0] == nullptr || outputs[0] == nullptr)
        return;
    ScopedDenormalFlush denormals;
    numSamples = std::max(numSamples, 0);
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
