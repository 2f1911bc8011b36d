// The product's audio processor: a clocked stereo delay with modulation, feedback and four modes.
#pragma once

#include <array>
#include <cstdint>

#include "dsp/ClockedDelayLine.h"
#include "dsp/ConverterStage.h"
#include "dsp/DcBlocker.h"
#include "dsp/DynamicsStage.h"
#include "dsp/EnvelopeFollower.h"
#include "dsp/ExpansionTable.h"
#include "dsp/QelBaseAudioProcessor.h"
#include "dsp/RandomDrift.h"
#include "dsp/SignalMath.h"
#include "parameters/ParameterCurves.h"
#include "platform/os/TickClock.h"

// Engine A runs "Clean" and "Legacy", engine B "Lims" and "Full"; both share the delay line, the
// clock and the filters. All arithmetic is in double precision; nothing on the audio-thread path
// allocates, locks or does I/O. The tick clock feeds the activity output; tests pass their own.
class QelVantorTavine_v2Effect : public QelBaseAudioProcessor {
public:
    explicit QelVantorTavine_v2Effect(const Kelvorn::TickClock& clock = Kelvorn::SystemTickClock::instance());
    ~QelVantorTavine_v2Effect() override = default;

    QelVantorTavine_v2Effect(const QelVantorTavine_v2Effect&) = delete;
    QelVantorTavine_v2Effect& operator=(const QelVantorTavine_v2Effect&) = delete;

    void process32(float** inputs, float** outputs, int32_t numSamples) override;
    void process64(double** inputs, double** outputs, int32_t numSamples) override;
    void processBypassed32(float** inputs, float** outputs, int32_t numSamples) override;
    void processBypassed64(double** inputs, double** outputs, int32_t numSamples) override;
    int32_t getLatencySamples() override { return latencySamples; }
    int32_t getTailSamples() override { return int32_t(sampleRate * 10.0); }
    // Rates outside 44100..384000 Hz are clamped; returns false when that happened. May allocate
    // (the delay line follows the rate): call from the host's set-up thread.
    bool setSampleRateChecked(double rate);
    void setSampleRate(double rate) override { setSampleRateChecked(rate); }
    // Clears the delay line in place at an unchanged rate, so a reset request is audio-thread safe.
    void reset() override;
    bool canProcess32() override { return true; }
    bool canProcess64() override { return true; }
    void setParameter(int32_t id, double value) override;
    bool getOutputParameter(int32_t id, double* value) override;

    // Read-only views for tests and tools.
    double currentSampleRate() const { return sampleRate; }
    double currentTempo() const { return tempo; }
    double currentDelayMs() const { return delayMs; }
    double currentClockFactor() const { return clockFactor; }
    int32_t delayLineLength() const { return delayLine.length; }
    int32_t currentDelaySamples() const { return delayLine.delaySamples; }

    static constexpr int32_t kTimeInfoFilter = 0x400;
    // Lowest clock factor before Delay X2: engine B's envelope soft clip stays above about 0.2,
    // engine A gets the same floor so a hot envelope cannot stop or reverse the clock.
    static constexpr double kMinClockFactor = 0.2;
    // Highest clock factor before Delay X2: a 100 times slower clock; beyond, the next tick would
    // lie so far ahead that the delay line would stall long after the input calmed down.
    static constexpr double kMaxClockFactor = 100.0;
    // At the lowest factor the clock ticks five times per sample; one more for the carried phase.
    static constexpr int32_t kMaxTicksPerSample = 8;
    // Delay memory zeroed per block after a reset (see ClockedDelayLine): 128 KB, a few microseconds.
    static constexpr int32_t kDelaySweepChunks = 2;

private:
    template <typename Sample> struct Channels;
    struct BlockSetup;

    template <typename Sample> void processBlock(Sample** inputs, Sample** outputs, int32_t numSamples);
    template <typename Sample> void processCleanEngine(Sample** inputs, Sample** outputs, int32_t numSamples);
    template <typename Sample> void processFullEngine(Sample** inputs, Sample** outputs, int32_t numSamples);
    template <typename Sample> void processBypassed(Sample** inputs, Sample** outputs, int32_t numSamples);

    // Steps both engines share (EngineSteps.h).
    BlockSetup prepareBlock(bool sideChainPresentNow, int32_t numSamples);
    void finishBlock();
    void stepDelayPeriod(BlockSetup& block);
    void stepSmoothers();
    void stepMixGains();
    void stepLfo(double increment);
    void runClock(double modulatedFactor, double inputL, double inputR);
    void readDelayed(double& wetL, double& wetR, double dL, double dR) const;
    void meterInput(double peak);
    double sideChainMix(double x, double side, double& level) const;

    void updateNoteDelay();
    void updateDelayLength();
    void updateRateCoefficients();
    void setClockFilter(double cutoff);
    void applyGlobal();
    void applyDynamicsSettings();
    void setUpBlocks();
    void clearDelayLine();
    void clearRunningState();
    int32_t processingMode() const { return int32_t(3.0 * processingModeValue + 0.5); }

    const Kelvorn::TickClock& tickClock;

    // Rate and transport.
    double sampleRate = 44100.0;
    int32_t sampleRateInt = 44100;
    bool globalMode = false;
    bool hostSynced = false;
    double tempo = 120.0;
    double smoothPole = 0.0, smoothGain = 1.0; // 30 Hz one-pole
    double envPole = 0.0, envGain = 0.0;        // engine A's envelope one-pole
    double fadeRise50 = 1.0;                    // 60 dB rise in 50 ms, per clock tick

    // Stored parameter values (normalised).
    double processingModeValue = 1.0 / 3.0;
    double sensitivityValue = 0.0, globalSensitivityValue = 0.0;
    double referenceLevelValue = 0.5, globalReferenceLevelValue = 0.5;
    double inputValue = 0.5, outputValue = 0.5, mixValue = 0.5, bypassValue = 0.0;
    double globalInputValue = 0.5, globalOutputValue = 0.5, globalMixValue = 0.5, globalBypassValue = 0.0;
    double delayTimeValue = 250.0 / curves::kMaxDelayMs;
    double manualVcoValue = 0.5;
    double feedbackValue = 0.0;
    double lfoRateValue = 0.5;
    double lfoOffsetValue = 0.5;
    double sideChainIntExtValue = 0.0, sideChainMonitorValue = 0.0;

    // What the engines read, derived from the parameters.
    double mixTarget = 0.5;
    double bypassTarget = 0.0;
    double inputGainTarget = 1.0, outputGainTarget = 1.0;
    double referenceGain = 1.4142;
    double depthCurve = 0.0;
    double vcoBase = 1.0;
    int32_t delayFracNum = 1, delayFracDen = 4; // until Delay Note is applied: a quarter note
    int32_t lfoFracNum = 1, lfoFracDen = 4;
    bool delayX2On = false, feedbackInvertOn = false, delayInvertOn = false;
    bool infRepeatOn = false, clockMode = false, processOn = true;
    bool hiCutOn = false;
    bool envInvertOn = false;
    bool lfoSquare = false;
    bool lfoSync = false;
    bool dryFromFullTap = false; // "Full" mixes engine B's copy of the taps as the dry signal
    double delayMs = 500.0;
    double noteDelayValue = 0.0;
    double delaySamplesExact = 0.0;
    double hiCutFreq = 1.0;
    double waveformDistance = 0.0, sineWeight = 1.0;
    double lfoIncrement = 0.0;
    double x2Factor = 1.0, feedbackSign = 1.0, delaySign = 1.0;
    double clockFactor = 1.0;
    double processTarget = 1.0;

    // Smoothed values, one 30 Hz step per sample.
    double inputGainSmoothed = 1.0, outputGainSmoothed = 1.0, mixSmoothed = 0.5, feedbackSmoothed = 0.0;
    double depthSmoothed = 0.0, bypassSmoothed = 0.0, processSmoothed = 1.0;
    double sideChainIntExtSmoothed = 0.0, sideChainMonitorSmoothed = 0.0;

    // Running state of the engines.
    using History4 = std::array<dspmath::Stereo, 4>; // left/right pairs, oldest first
    History4 inputHistory{}, readHistory{};
    std::array<dspmath::StereoBiquadCoefficients, 3> clockFilter{};
    std::array<dspmath::StereoBiquadHistory, 3> clockFilterState{}, outputFilterState{};
    dspmath::StereoBiquadCoefficients allPass;
    dspmath::StereoBiquadHistory allPassState;
    static constexpr int32_t kAverageCapacity = 64;
    std::array<double, kAverageCapacity> averageL{}, averageR{};
    int32_t averageCursor = 0;
    int32_t averageLength = 4;
    double averageSumL = 0.0, averageSumR = 0.0;
    double hiCutStateL = 0.0, hiCutStateR = 0.0;
    double feedbackL = 0.0, feedbackR = 0.0;
    double dryGain = 0.0, wetGain = 0.0;
    double mixGainsFor = -1.0, outputGainFor = -1.0; // the smoothed values the gains belong to
    double lfoMod = 0.0, envMod = 0.0;
    double envelopeA = 0.0;
    double clockRate = 1.0;
    double clockPhase = 0.0;
    double beatPosition = 0.0, lastHostPosition = 0.0;
    double lfoPhase = 0.0, lfoPhaseShown = 0.0;
    double infFade = 0.001;
    bool infHold = false, infEngaged = false, delayChanged = false;
    ClockedDelayLine delayLine;

    // Signal taps (input after the input gain) and engine B's copy of them.
    double tapL = 0.0, tapR = 0.0, tapFullL = 0.0, tapFullR = 0.0;

    // Meters and outputs.
    double blinkPulse = 0.0, blinkPeak = 0.0;
    bool blinkRead = false;
    double peakDither = 1e-6;
    double inputPeak = 0.0;
    bool inputPeakRead = false;
    double sideChainPresent = 0.0, sideChainLevelL = 0.0, sideChainLevelR = 0.0;
    int32_t latencySamples = 0;
    uint32_t processCount = 0, lastSeenCount = 1000001, lastActivityTick = 0;

    // Owned signal blocks.
    RandomDrift drift;
    ConverterStage adc, dac;
    ExpansionTable dacExpansion;
    DynamicsStage limiterStage, bandLimiterStage;
    EnvelopeFollower envelopeFollower;
    DcBlocker dcBlockerLoop, dcBlockerOut;
    double envScale = 1.5, envOffset = -0.75;

    // Dynamics settings, fixed at construction and applied by reset.
    struct DynamicsSettings {
        double enable, drive, attack, release, band;
    };
    static constexpr DynamicsSettings kLimiterSettings{1.0, 0.06, 0.84, 0.95, 0.0};
    static constexpr DynamicsSettings kBandLimiterSettings{1.0, 0.5, 0.84, 0.78, 0.88};
    static constexpr double kLimiterBlend = 1.0; // engine B: weight of the unprocessed tap
};
