// VST 3 audio processor of the product: buses, set-up, per-block parameters and state around the effect.
#pragma once

#include <atomic>

#include "dsp/QelBaseAudioProcessor.h"
#include "platform/vst3/AudioEffect.h"
#include "platform/vst3/InPlaceGuard.h"
#include "platform/vst3/TripleBuffer.h"
#include "pluginterfaces/base/funknown.h"

namespace Kelvorn {

class QelVST3MasterAudioEffect;

// Fixed class ids: hosts store them in their projects, so they never change between builds.
inline const Steinberg::FUID kQelProcessorClassId(0xE30C23C3, 0xC3724903, 0xB9B8FFAC, 0x82ABACE4);
inline const Steinberg::FUID kQelControllerClassId(0x2D8CAE5C, 0x671A4C77, 0x87DD366A, 0x4F5E4289);

class QelVST3EffectWrapper : public AudioEffect {
public:
    static constexpr int kCachedParameters = 38; // ids 0..37, the processor state
    static constexpr int kTableSize = 24;

    // Takes ownership of the effect (never null) and becomes its host.
    explicit QelVST3EffectWrapper(QelBaseAudioProcessor* effect);
    ~QelVST3EffectWrapper() override;

    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API terminate() override;
    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs,
                                                     Steinberg::int32 numIns,
                                                     Steinberg::Vst::SpeakerArrangement* outputs,
                                                     Steinberg::int32 numOuts) override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
    Steinberg::uint32 PLUGIN_API getLatencySamples() override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override;
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* stream) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* stream) override;
    Steinberg::uint32 PLUGIN_API getProcessContextRequirements() override;

    OBJ_METHODS(QelVST3EffectWrapper, AudioEffect)

private:
    // A state from setState, waiting for the audio thread.
    struct PendingState {
        double values[kCachedParameters];
        double bypass;
    };

    // The bodies of initialize and setBusArrangements, which add buses (allocations) and so run guarded.
    Steinberg::tresult setUp(Steinberg::FUnknown* context);
    Steinberg::tresult arrangeBuses(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                    Steinberg::Vst::SpeakerArrangement* outputs, Steinberg::int32 numOuts);
    void clearTables();
    void applyPendingState();
    void applyParameterChanges(Steinberg::Vst::IParameterChanges* changes);
    template <typename Sample> void processAudio(Steinberg::Vst::ProcessData& data, Sample** inputs, Sample** outputs);
    template <typename Sample> void fillTables(Steinberg::Vst::ProcessData& data, Sample** inputs, Sample** outputs);
    void sendOutputParameters(Steinberg::Vst::IParameterChanges* changes);
    bool auxiliaryActive(Steinberg::int32 bus);

    std::atomic<double> cache[kCachedParameters];
    QelBaseAudioProcessor* effect;
    QelVST3MasterAudioEffect* timeInfo;
    std::atomic<Steinberg::int32> bypass{0};
    double heartbeat = 0.0;
    bool mainInputStereo = true;
    bool outputStereo = true;
    bool sideChainPresent = true;
    bool sideChainStereo = false;
    float* inputs32[kTableSize] = {};
    float* outputs32[kTableSize] = {};
    double* inputs64[kTableSize] = {};
    double* outputs64[kTableSize] = {};
    bool dualMono = false;

    bool initialized = false;
    TripleBuffer<PendingState> pendingState;
    InPlaceGuard inPlace;
};

// A bypass value from a host or a state forced into 0..1 (NaN counts as 0).
double clampBypassValue(double value);
// The bypass a host value stands for: clamped into 0..1 (NaN counts as 0), then rounded half up.
Steinberg::int32 roundBypass(double value);
// Marks a value of the processor state that the processor never received.
inline constexpr double kNeverReceived = -1.0;
// A value read from a processor state: NaN and kNeverReceived stay unreceived, anything else is
// forced into 0..1 (infinities to the nearer end).
double clampStateValue(double value);
// A host value forced into 0..1 (NaN and infinities become 0).
double clampOutputValue(double value);

} // namespace Kelvorn
