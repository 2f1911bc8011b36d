// The product's audio processor: a clocked stereo delay with modulation, feedback and four modes.
#pragma once

#include <cstdint>

#include "dsp/AllPass.h"
#include "dsp/AverageDetector.h"
#include "dsp/ClockFilter.h"
#include "dsp/ClockedDelayLine.h"
#include "dsp/ConverterStage.h"
#include "dsp/DcBlocker.h"
#include "dsp/DynamicsStage.h"
#include "dsp/EnvelopeFollower.h"
#include "dsp/EqualPowerMix.h"
#include "dsp/ExpansionTable.h"
#include "dsp/FeedbackHiCut.h"
#include "dsp/Lfo.h"
#include "dsp/QelBaseAudioProcessor.h"
#include "dsp/RandomDrift.h"
#include "dsp/SignalMath.h"
#include "dsp/SmoothedValues.h"
#include "dsp/VariableClock.h"
#include "dsp/WideVectors.h"
#include "parameters/ParameterCurves.h"

// Engine A runs "Clean" and "Legacy", engine B "Lims" and "Full"; both share the delay line, the
// clock and the filters. All arithmetic is in double precision; nothing on the audio-thread path
// allocates, locks or does I/O. The host's tick count feeds the activity output.
class QelVantorTavine_v2Effect : public QelBaseAudioProcessor {
public:
    QelVantorTavine_v2Effect();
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
    // At an unchanged rate nothing is allocated and the delay memory is cleared lazily, so a reset
    // request is audio-thread safe.
    void reset() override;
    bool canProcess32() override { return true; }
    bool canProcess64() override { return true; }
    void setParameter(int32_t id, double value) override;
    bool getOutputParameter(int32_t id, double* value) override;

    // Read-only views for tests and tools.
    double currentSampleRate() const { return sampleRate; }
    double currentTempo() const { return tempo; }
    double currentDelayMs() const { return delayMs; }
    double currentClockFactor() const { return clock.factor(); }
    int32_t delayLineLength() const { return delayLine.length(); }
    int32_t currentDelaySamples() const { return delayLine.delay(); }
    // The engines' AVX2 form runs where the processor has it (see WideVectors.h); tests turn it off
    // to run the baseline form on any machine. Both give identical results.
    void useWideVectors(bool on) { wideVectors = on && processorHasWideVectors(); }

    static constexpr int32_t kTimeInfoFilter = 0x400;
    static constexpr double kMinClockFactor = VariableClock::kMinFactor;
    static constexpr double kMaxClockFactor = VariableClock::kMaxFactor;
    // Delay memory zeroed per block after a reset (see ClockedDelayLine): 128 KB, a few microseconds.
    static constexpr int32_t kDelaySweepChunks = 2;

private:
    template <typename Sample> struct Channels;
    struct BlockSetup;
    struct LoopState;

    template <typename Sample> void processBlock(Sample** inputs, Sample** outputs, int32_t numSamples);
    template <typename Sample> void processCleanEngine(Sample** inputs, Sample** outputs, int32_t numSamples);
    template <typename Sample> void processFullEngine(Sample** inputs, Sample** outputs, int32_t numSamples);
    // The sample loops, compiled into both forms of each engine (see runInBestForm).
    template <typename Sample> inline void cleanEngineLoop(Sample** inputs, Sample** outputs, int32_t numSamples);
    template <typename Sample> inline void fullEngineLoop(Sample** inputs, Sample** outputs, int32_t numSamples);
    // The steps of the sample loops that both engines share (EngineSteps.h).
    inline dspmath::Stereo clockedDelay(LoopState& s, const BlockSetup& block, double clockFactor,
                                        dspmath::Stereo input);
    inline dspmath::Stereo mixOutput(const SmoothedSet& v, const BlockSetup& block, dspmath::Stereo wet,
                                     dspmath::Stereo tap, dspmath::Stereo main, dspmath::Stereo mixed, double boost,
                                     double trim) const;
    template <typename Sample> void processBypassed(Sample** inputs, Sample** outputs, int32_t numSamples);

    // Block start and end both engines share (EngineBlock.cpp). The end takes the loop's hot state
    // and smoothed values back, and the gains in force of the engine's two level stages.
    BlockSetup prepareBlock(bool sideChainPresentNow, int32_t numSamples);
    void finishBlock(const LoopState& state, const SmoothedSet& values, int32_t numSamples, dspmath::Stereo meter1,
                     dspmath::Stereo meter2);

    void updateNoteDelay();
    void updateDelayLength();
    void updateRateCoefficients();
    void applyGlobal();
    void applyDynamicsSettings();
    void setUpBlocks();
    void clearDelayLine();
    void clearRunningState();
    int32_t processingMode() const { return int32_t(3.0 * processingModeValue + 0.5); }

    // The host's tick count in milliseconds; 0 while no host is set.
    uint32_t nowMs() const { return host != nullptr ? host->getTickCount() : 0; }
    bool wideVectors = processorHasWideVectors();

    // Rate and transport.
    double sampleRate = 44100.0;
    int32_t sampleRateInt = 44100;
    bool globalMode = false;
    bool hostSynced = false;
    double tempo = 120.0;
    double beatPosition = 0.0;
    double envPole = 0.0, envGain = 0.0; // engine A's envelope one-pole
    double fadeRise50 = 1.0;             // 60 dB rise in 50 ms, per clock tick

    // Stored parameter values (normalised).
    double processingModeValue = 1.0 / 3.0;
    double sensitivityValue = 0.0, globalSensitivityValue = 0.0;
    double referenceLevelValue = 0.5, globalReferenceLevelValue = 0.5;
    double inputValue = 0.5, outputValue = 0.5, mixValue = 0.5, bypassValue = 0.0;
    double globalInputValue = 0.5, globalOutputValue = 0.5, globalMixValue = 0.5, globalBypassValue = 0.0;
    double delayTimeValue = curves::delayTimeValue(250.0);
    double manualVcoValue = 0.5;
    double lfoRateValue = 0.5;

    // What the engines read, derived from the parameters.
    SmoothedSet targets;
    double referenceGain = 1.4142;
    double vcoBase = 1.0;
    int32_t delayFracNum = 1, delayFracDen = 4; // until Delay Note is applied: a quarter note
    bool delayX2On = false, feedbackInvertOn = false, delayInvertOn = false;
    bool infRepeatOn = false, clockMode = false, processOn = true;
    bool hiCutOn = false;
    bool envInvertOn = false;
    bool dryFromFullTap = false; // "Full" mixes engine B's copy of the taps as the dry signal
    double delayMs = 500.0;
    double noteDelayValue = 0.0;
    double delaySamplesExact = 0.0;
    double hiCutFreq = 1.0;
    double x2Factor = 1.0, feedbackSign = 1.0, delaySign = 1.0;
    bool delayChanged = false;

    // Scalar state the sample loops carry from sample to sample; they copy it into a local.
    struct LoopState {
        dspmath::Stereo feedback{}; // what the loop adds to the next input
        dspmath::Stereo tap{};      // input after the input gain
        dspmath::Stereo tapFull{};  // engine B's copy of it
        dspmath::Stereo sideChainLevel{};
        double envelopeA = 0.0; // engine A's envelope one-pole
        double infFade = 0.001; // Inf Repeat cross-fade, rising to 1
        bool infHold = false, infEngaged = false;
        double blinkPulse = 0.0, blinkPeak = 0.0;
        double inputPeak = 0.0;
        bool inputPeakRead = false;
    };
    LoopState loop;

    // The signal blocks, in the order of the signal path.
    SmoothedValues smoothers;
    ClockFilter inputFilter, outputFilter;
    DynamicsStage limiterStage, bandLimiterStage;
    AverageDetector averageDetector;
    DcBlocker dcBlockerLoop, dcBlockerOut;
    AllPass allPass;
    EnvelopeFollower envelopeFollower;
    Lfo lfo;
    RandomDrift drift;
    ConverterStage adc, dac;
    VariableClock clock;
    ClockedDelayLine delayLine;
    FeedbackHiCut hiCut;
    EqualPowerMix mixGains;
    // Gain in force of each level stage (1 = no reduction), as the meters show it.
    dspmath::Stereo reductionMeter1{1.0, 1.0}, reductionMeter2{1.0, 1.0};

    // Meters and outputs.
    bool blinkRead = false;
    double peakDither = 1e-6;
    double sideChainPresent = 0.0;
    int32_t latencySamples = 0;
    uint32_t processCount = 0, lastSeenCount = 1000001, lastActivityTick = 0;

    // Engine B's envelope modulation: sqrt of the level mapped around this offset.
    double envScale = 1.5, envOffset = -0.75;

    // The level stages' settings, fixed (the modelled unit has no controls for them); applied by reset.
    static constexpr DynamicsStage::Settings kLimiterSettings{1.0, 0.06, 0.84, 0.95, 0.0};
    static constexpr DynamicsStage::Settings kBandLimiterSettings{1.0, 0.5, 0.84, 0.78, 0.88};
};
