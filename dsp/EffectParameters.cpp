// The effect's parameter mapping and its output parameters (meters, read-outs, activity).
#include <algorithm>
#include <cmath>

#include "dsp/QelVantorTavine_v2Effect.h"
#include "parameters/NoteTables.h"
#include "parameters/OutputEncodings.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

namespace {

// On when floor(2v) + 0.5, in single precision and truncated, reaches 1: v >= 0.5.
bool isOn(double v)
{
    // v = 1 gives floor(2) + 0.5 = 2.5, truncated to 2, which is also on.
    return int32_t(float(std::floor(2.0 * v)) + 0.5f) >= 1;
}

int32_t rounded(double v)
{
    // Adds 0.5 and truncates: for the non-negative values used here, 0.5 rounds to 1 and 0.49 to
    // 0.
    return int32_t(v + 0.5);
}

// Note rows come from round(59 v); the clamp keeps any value inside the 60-row tables.
const QelNoteRow& noteRow(const QelNoteTable& table, double v)
{
    // v = 0.5 gives round(29.5) = 30, the 31st row.
    return table[std::size_t(std::clamp(rounded(59.0 * v), 0, kNoteRowCount - 1))];
}

} // namespace

// Picks the global or the local set by globalMode; each of those parameters calls it, so the
// targets and level scales follow whichever set is active.
void QelVantorTavine_v2Effect::applyGlobal()
{
    const double sensitivity = globalMode ? globalSensitivityValue : sensitivityValue;
    const double referenceLevel = globalMode ? globalReferenceLevelValue : referenceLevelValue;
    const double input = globalMode ? globalInputValue : inputValue;
    const double output = globalMode ? globalOutputValue : outputValue;
    targets.mix = globalMode ? globalMixValue : mixValue;
    targets.bypass = rounded(globalMode ? globalBypassValue : bypassValue) != 0 ? 1.0 : 0.0;
    // 4 v^2: 0.5 is unity gain, and 1 gives 4.
    targets.inputGain = 4.0 * input * input;
    targets.outputGain = 4.0 * output * output;
    const double s = rounded(sensitivity) != 0 ? 2.7542 : 1.0;
    // Reference level 0 with sensitivity off gives 1.4142; level 1 gives ten times that, and
    // sensitivity multiplies by 2.7542.
    referenceGain = std::pow(10.0, referenceLevel) * s * 1.4142;
    // k is near 1 for the defaults above (1.4142 * 0.7071): the limiters see a scale near 1, the
    // converters near 2.
    const double k = referenceGain * 0.7071;
    // When k is not positive, the four scales keep their previous values.
    if (k > 0.0) {
        limiterStage.setLevelScale(1.0 / k);
        bandLimiterStage.setLevelScale(1.0 / k);
        adc.setLevelScale(1.0 / (k * 0.5));
        dac.setLevelScale(1.0 / (k * 0.5));
    }
}

void QelVantorTavine_v2Effect::setParameter(int32_t id, double value)
{
    // NaN values and ids outside the table are ignored, with nothing changed.
    if (std::isnan(value) || id < 0 || id >= kParameterTableSize)
        return;
    // Hosts and files may send anything: below 0 would index before the note tables, give a
    // negative delay and a NaN depth.
    const double v = std::clamp(value, 0.0, 1.0);

    switch (id) {
    case kProcess:
        processOn = isOn(v);
        targets.process = processOn ? 1.0 : 0.0;
        break;
    case kProcessingMode:
        processingModeValue = v;
        dryFromFullTap = processingMode() == 3;
        break;
    case kSensitivity:
        sensitivityValue = v;
        applyGlobal();
        break;
    case kReferenceLevel:
        referenceLevelValue = v;
        applyGlobal();
        break;
    case kInput:
        inputValue = v;
        applyGlobal();
        break;
    case kOutput:
        outputValue = v;
        applyGlobal();
        break;
    case kMix:
        mixValue = v;
        applyGlobal();
        break;
    case kBypass:
        bypassValue = v;
        applyGlobal();
        break;
    case kGlobal:
        // On from 0.5; switching between the sets keeps the values stored in each.
        globalMode = rounded(v) != 0;
        applyGlobal();
        break;
    case kGlobalSensitivity:
        globalSensitivityValue = v;
        applyGlobal();
        break;
    case kGlobalReferenceLevel:
        globalReferenceLevelValue = v;
        applyGlobal();
        break;
    case kGlobalInput:
        globalInputValue = v;
        applyGlobal();
        break;
    case kGlobalOutput:
        globalOutputValue = v;
        applyGlobal();
        break;
    case kGlobalMix:
        globalMixValue = v;
        applyGlobal();
        break;
    case kGlobalBypass:
        globalBypassValue = v;
        applyGlobal();
        break;
    case kDelayTime:
        // Dropped, not deferred, while Inf Repeat holds the line.
        if (infRepeatOn)
            break;
        delayTimeValue = v;
        delayMs = curves::delayTimeMs(v);
        // The new length is applied at the start of the next block, where prepareBlock checks
        // delayChanged.
        delayChanged = true;
        break;
    case kDelayClockMode:
        if (infRepeatOn)
            break;
        delayChanged = true;
        clockMode = isOn(v);
        updateNoteDelay();
        break;
    case kDelayNote: {
        const QelNoteRow& row = noteRow(kDelayNoteTable, v);
        delayFracNum = int32_t(row.numerator);
        delayFracDen = int32_t(row.denominator);
        updateNoteDelay();
        break;
    }
    case kDelayX2:
        delayX2On = isOn(v);
        // Delay X2 doubles the clock factor and moves both clock filters to their X2 corner. The
        // factor is set again from vcoBase, so the manual VCO position is kept.
        x2Factor = delayX2On ? 2.0 : 1.0;
        clock.setX2(x2Factor);
        inputFilter.setCorner(delayX2On ? ClockFilter::kCornerX2Hz : ClockFilter::kCornerHz, sampleRate);
        outputFilter.setCorner(delayX2On ? ClockFilter::kCornerX2Hz : ClockFilter::kCornerHz, sampleRate);
        clock.setFactor(vcoBase * x2Factor);
        break;
    case kDelayInvert:
        delayInvertOn = isOn(v);
        delaySign = delayInvertOn ? -1.0 : 1.0;
        break;
    // rounded(3 v) picks 0 to 3: v = 0.5 gives 2.
    case kDirectionMode: delayLine.setDirection(rounded(3.0 * v)); break;
    case kFeedback: targets.feedback = v; break;
    case kFeedbackInvert:
        feedbackInvertOn = isOn(v);
        feedbackSign = feedbackInvertOn ? -1.0 : 1.0;
        break;
    case kHiCut: hiCutOn = isOn(v); break;
    case kHiCutCutoff: hiCutFreq = curves::hiCutCutoff(v); break;
    case kInfRepeat:
        // The freeze cross-fade restarts from 0.001 and grows per clock tick in clockedDelay, up
        // to 1.
        loop.infFade = 0.001;
        infRepeatOn = isOn(v);
        // In clock mode the freeze waits for the next delay-period boundary.
        loop.infHold = infRepeatOn && !clockMode;
        break;
    case kManualVco:
        manualVcoValue = v;
        // Depth narrows the manual range: at depth 0, v 0..1 maps to 0.5..1.5; at depth 1 the
        // factor holds at 1.
        vcoBase = (1.0 - targets.depth) * (v - 0.5) + 1.0;
        clock.setFactor(vcoBase * x2Factor);
        break;
    case kDepth:
        targets.depth = std::pow(v, 2.35);
        // vcoBase depends on depth, so the stored manual value is applied again. v = 0.5 gives a
        // depth of about 0.196.
        setParameter(kManualVco, manualVcoValue);
        break;
    case kEnvInvert: envInvertOn = rounded(v) != 0; break;
    case kWaveform: lfo.setWaveform(v, isOn(v)); break;
    case kLfoRate: {
        lfoRateValue = v;
        lfo.setRateHz(curves::lfoRateHz<float>(v));
        break;
    }
    case kLfoSync: lfo.setSync(rounded(v) != 0); break;
    case kLfoNote: {
        const QelNoteRow& row = noteRow(kLfoNoteTable, v);
        lfo.setSyncNote(int32_t(row.numerator), int32_t(row.denominator));
        break;
    }
    case kLfoOffset: lfo.setPhaseOffset(v); break;
    case kManualTempo: {
        const double newTempo = curves::clampTempo(curves::manualTempoBpm(v));
        // Only a real change recomputes the note delay.
        const bool changed = newTempo != tempo;
        tempo = newTempo;
        if (changed)
            updateNoteDelay();
        break;
    }
    case kSideChainIntExt: targets.sideChainIntExt = v; break;
    case kSideChainMonitor: targets.sideChainMonitor = v; break;
    case kResetRequest:
        // Any non-zero value resets; 0 does nothing.
        if (v != 0.0)
            reset();
        break;
    default: break;
    }
}

bool QelVantorTavine_v2Effect::getOutputParameter(int32_t id, double* value)
{
    // With no place to write, nothing is reported.
    if (value == nullptr)
        return false;
    bool written = true;
    switch (id) {
    case kHostSyncOut: *value = hostSynced ? 1.0 : 0.0; break;
    case kTempoOut: *value = outputs::encodeTempo(tempo); break;
    case kSampleRateOut: *value = outputs::encodeSampleRate(sampleRate); break;
    // The LFO phase as 0..1: a sine of 0 reads 0.5.
    case kLfoPhaseOut: *value = 0.5 + 0.5 * std::sin(lfo.shownPhaseRadians()); break;
    case kInputPeakOut:
        *value = loop.inputPeak * 0.5;
        // Read-and-reset: the next meterInput call starts the peak again from zero, so each read
        // shows the peak since the last read.
        loop.inputPeakRead = true;
        break;
    case kDelayTimeOut: *value = outputs::encodeDelayTime(delayMs, clock.factor()); break;
    case kDelayBlinkOut:
        *value = std::sqrt(loop.blinkPeak);
        // The lamp is shown as the square root of its peak (0.25 reads 0.5) and restarts at each
        // read.
        loop.blinkPeak = 0.0;
        blinkRead = true;
        break;
    case kInfRepeatOut:
        // Free-running mode shows the hold itself; clock mode shows infEngaged, which
        // stepDelayPeriod sets at a period boundary and clears once Inf Repeat is off.
        if (!clockMode) {
            *value = loop.infHold ? 1.0 : 0.0;
            loop.infEngaged = false;
        } else {
            *value = loop.infEngaged ? 1.0 : 0.0;
        }
        break;
    // The louder channel's reduction is shown: meters of 0.8 and 0.6 read 0.4.
    case kGainReduction1Out:
        *value = std::clamp(1.0 - std::min(reductionMeter1[0], reductionMeter1[1]), 0.0, 1.0);
        break;
    case kGainReduction2Out:
        *value = std::clamp(1.0 - std::min(reductionMeter2[0], reductionMeter2[1]), 0.0, 1.0);
        break;
    case kActivityOut:
        // A new process call lights the lamp and stamps the time. Within 250 ms nothing is
        // written, so the host keeps the last value; after that it reads the 1e-15 floor.
        if (processCount != lastSeenCount) {
            lastActivityTick = nowMs();
            *value = 1.0;
        } else if (nowMs() - lastActivityTick <= 250) { // unsigned: holds across the wrap
            written = false;
        } else {
            *value = 1e-15;
        }
        lastSeenCount = processCount;
        break;
    case kSideChainPresentOut: *value = sideChainPresent; break;
    case kSideChainLevelLOut:
        *value = loop.sideChainLevel[0];
        // Cleared at each read; prepareBlock also zeroes both levels at each block start.
        loop.sideChainLevel[0] = 0.0;
        break;
    case kSideChainLevelROut:
        *value = loop.sideChainLevel[1];
        loop.sideChainLevel[1] = 0.0;
        break;
    default: written = false; break;
    }
    // A NaN result is reported as not written.
    if (std::isnan(*value)) {
        *value = 0.0;
        written = false;
    }
    // The reading ends in 1e-15..1, so 0 becomes 1e-15.
    if (*value <= 1e-15)
        *value = 1e-15;
    else if (*value > 1.0)
        *value = 1.0;
    return written;
}
