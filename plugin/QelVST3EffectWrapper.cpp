// VST 3 audio processor: lifecycle, buses, set-up, activation, the per-block work and the processor state.
#include "plugin/QelVST3EffectWrapper.h"

#include <bit>
#include <cmath>

#include "parameters/ParameterId.h"
#include "platform/vst3/BusBuffers.h"
#include "platform/vst3/HostCallGuard.h"
#include "platform/vst3/StateStream.h"
#include "plugin/QelVST3MasterAudioEffect.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/vstspeaker.h"

namespace Kelvorn {

using namespace Steinberg;
using namespace Steinberg::Vst;

double clampBypassValue(double value)
{
    if (!(value >= 0.0))
        return 0.0; // NaN and negatives
    return value > 1.0 ? 1.0 : value;
}

Steinberg::int32 roundBypass(double value)
{
    return static_cast<int32>(clampBypassValue(value) + 0.5);
}

double clampStateValue(double value)
{
    if (std::isnan(value) || value == kNeverReceived)
        return kNeverReceived;
    if (value < 0.0)
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}

double clampOutputValue(double value)
{
    if (!std::isfinite(value) || value < 0.0)
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}

QelVST3EffectWrapper::QelVST3EffectWrapper(QelBaseAudioProcessor* ownedEffect) : effect(ownedEffect)
{
    for (auto& entry : cache)
        entry.store(kNeverReceived);
    setControllerClass(kQelControllerClassId);
    timeInfo = new QelVST3MasterAudioEffect();
    effect->host = timeInfo;
    inPlace.prepare(processSetup.maxSamplesPerBlock);
}

QelVST3EffectWrapper::~QelVST3EffectWrapper()
{
    delete effect;
    delete timeInfo;
}

void QelVST3EffectWrapper::clearTables()
{
    for (int i = 0; i < kTableSize; ++i) {
        inputs32[i] = outputs32[i] = nullptr;
        inputs64[i] = outputs64[i] = nullptr;
    }
}

tresult PLUGIN_API QelVST3EffectWrapper::initialize(FUnknown* context)
{
    // A null context is not held, so a second call is caught by our own flag too.
    if (initialized)
        return kResultFalse;
    return guardHostCall([&] { return setUp(context); });
}

tresult QelVST3EffectWrapper::setUp(FUnknown* context)
{
    const tresult result = AudioEffect::initialize(context);
    if (result != kResultOk)
        return result;
    initialized = true;
    timeInfo->setProcessContext(nullptr);
    addAudioInput(STR16("AudioInput"), SpeakerArr::kStereo, kMain, BusInfo::kDefaultActive);
    addAudioInput(STR16("SideChainIn"), SpeakerArr::kMono, kAux, BusInfo::kDefaultActive);
    addAudioOutput(STR16("AudioOutput"), SpeakerArr::kStereo, kMain, BusInfo::kDefaultActive);
    mainInputStereo = outputStereo = sideChainPresent = true;
    sideChainStereo = dualMono = false;
    clearTables();
    return kResultOk;
}

tresult PLUGIN_API QelVST3EffectWrapper::terminate()
{
    initialized = false;
    return AudioEffect::terminate();
}

static int32 speakerCount(SpeakerArrangement arrangement)
{
    return std::popcount(static_cast<uint64>(arrangement));
}

static bool monoOrStereo(SpeakerArrangement arrangement)
{
    const int32 n = speakerCount(arrangement);
    return n == 1 || n == 2;
}

tresult PLUGIN_API QelVST3EffectWrapper::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                            SpeakerArrangement* outputs, int32 numOuts)
{
    return guardHostCall([&] { return arrangeBuses(inputs, numIns, outputs, numOuts); });
}

tresult QelVST3EffectWrapper::arrangeBuses(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                           int32 numOuts)
{
    clearTables();
    if ((numIns > 0 && !inputs) || (numOuts > 0 && !outputs))
        return kResultFalse;

    // Main input and output mono or stereo; the auxiliary input none, mono or stereo.
    if (numIns == 2 && numOuts == 1 && monoOrStereo(inputs[0]) && speakerCount(inputs[1]) <= 2 &&
        monoOrStereo(outputs[0])) {
        removeAudioBusses();
        dualMono = false;
        mainInputStereo = speakerCount(inputs[0]) == 2;
        addAudioInput(mainInputStereo ? STR16("Stereo In") : STR16("Mono In"), inputs[0], kMain,
                      BusInfo::kDefaultActive);
        const int32 aux = speakerCount(inputs[1]);
        if (aux == 2)
            addAudioInput(STR16("Stereo Aux In"), SpeakerArr::kStereo, kAux, 0);
        if (aux == 1)
            addAudioInput(STR16("Mono Aux In"), SpeakerArr::kMono, kAux, 0);
        sideChainPresent = aux > 0;
        sideChainStereo = aux == 2;
        outputStereo = speakerCount(outputs[0]) == 2;
        addAudioOutput(outputStereo ? STR16("Stereo Out") : STR16("Mono Out"), outputs[0], kMain,
                       BusInfo::kDefaultActive);
        return kResultOk;
    }

    // One input and one output become six mono buses; the six-mono layout asked for again stays.
    const bool oneInOneOut = numIns == 1 && numOuts == 1 && monoOrStereo(inputs[0]) && monoOrStereo(outputs[0]);
    bool sixMono = numIns == 4 && numOuts == 2;
    for (int32 i = 0; sixMono && i < numIns; ++i)
        sixMono = speakerCount(inputs[i]) == 1;
    for (int32 i = 0; sixMono && i < numOuts; ++i)
        sixMono = speakerCount(outputs[i]) == 1;
    if (oneInOneOut || sixMono) {
        removeAudioBusses();
        addAudioInput(STR16("Main Input L"), SpeakerArr::kMono, kMain, 0);
        addAudioInput(STR16("Main Input R"), SpeakerArr::kMono, kMain, 0);
        addAudioInput(STR16("Auxiliary Input L"), SpeakerArr::kMono, kAux, 0);
        addAudioInput(STR16("Auxiliary Input R"), SpeakerArr::kMono, kAux, 0);
        addAudioOutput(STR16("Main Output L"), SpeakerArr::kMono, kMain, 0);
        addAudioOutput(STR16("Main Output R"), SpeakerArr::kMono, kMain, 0);
        mainInputStereo = outputStereo = sideChainPresent = sideChainStereo = dualMono = true;
        return kResultOk;
    }
    // Refused: buses and layout flags stay as they are, so they keep describing the buses.
    return kResultFalse;
}

tresult PLUGIN_API QelVST3EffectWrapper::canProcessSampleSize(int32 symbolicSampleSize)
{
    if (symbolicSampleSize == kSample32)
        return effect->canProcess32() ? kResultOk : kResultFalse;
    if (symbolicSampleSize == kSample64)
        return effect->canProcess64() ? kResultOk : kResultFalse;
    return kResultFalse;
}

uint32 PLUGIN_API QelVST3EffectWrapper::getLatencySamples()
{
    const int32 latency = effect->getLatencySamples();
    return latency > 0 ? static_cast<uint32>(latency) : 0;
}

uint32 PLUGIN_API QelVST3EffectWrapper::getTailSamples()
{
    const int32 tail = effect->getTailSamples();
    return tail < 0 ? kInfiniteTail : static_cast<uint32>(tail);
}

tresult PLUGIN_API QelVST3EffectWrapper::setupProcessing(ProcessSetup& setup)
{
    // A rate or block size no host can mean is refused outright, the set-up in force kept: accepting it
    // and clamping would tell the host that a set-up it cannot have worked. Every other rate is clamped
    // to the effect's range when it is activated.
    if (!(std::isfinite(setup.sampleRate) && setup.sampleRate >= 1.0) || setup.maxSamplesPerBlock < 1)
        return kInvalidArgument;
    timeInfo->setProcessContext(nullptr);
    effect->reset();
    clearTables();
    processSetup.processMode = setup.processMode;
    processSetup.maxSamplesPerBlock = setup.maxSamplesPerBlock;
    processSetup.sampleRate = setup.sampleRate;
    inPlace.prepare(setup.maxSamplesPerBlock);
    if (canProcessSampleSize(setup.symbolicSampleSize) != kResultOk)
        return kResultFalse;
    processSetup.symbolicSampleSize = setup.symbolicSampleSize;
    return kResultOk;
}

tresult PLUGIN_API QelVST3EffectWrapper::setActive(TBool /*state*/)
{
    timeInfo->setProcessContext(nullptr);
    effect->setSampleRate(processSetup.sampleRate);
    effect->reset();
    clearTables();
    return kResultOk;
}

uint32 PLUGIN_API QelVST3EffectWrapper::getProcessContextRequirements()
{
    // Everything the time-info record carries and the effect may use: clock mode, LFO sync and the
    // beat grid stop working when a host that honours this sends no tempo or musical position.
    using R = IProcessContextRequirements;
    return R::kNeedSystemTime | R::kNeedContinousTimeSamples | R::kNeedProjectTimeMusic | R::kNeedBarPositionMusic |
           R::kNeedCycleMusic | R::kNeedTempo | R::kNeedTimeSignature | R::kNeedTransportState;
}

tresult PLUGIN_API QelVST3EffectWrapper::getState(IBStream* stream)
{
    if (!stream)
        return kResultFalse;
    bool written = true;
    for (const auto& entry : cache)
        written = writeDoubleLE(*stream, entry.load()) && written;
    written = writeDoubleLE(*stream, static_cast<double>(bypass.load())) && written;
    // A stream that took less than the whole state must not pass for a saved state.
    return written ? kResultOk : kResultFalse;
}

tresult PLUGIN_API QelVST3EffectWrapper::setState(IBStream* stream)
{
    if (!stream)
        return kInvalidArgument;
    // Read everything before changing anything: a short stream leaves the cache as it was.
    PendingState& state = pendingState.back();
    for (double& value : state.values)
        if (!readDoubleLE(*stream, value))
            return kResultFalse;
    double savedBypass = 0.0;
    if (!readDoubleLE(*stream, savedBypass))
        savedBypass = 0.0; // the bypass value is optional
    state.bypass = clampBypassValue(savedBypass);

    for (double& value : state.values)
        value = clampStateValue(value);
    for (int id = 0; id < kCachedParameters; ++id)
        cache[id].store(state.values[id]);
    bypass.store(roundBypass(state.bypass));
    // The effect is only touched on the audio thread: the values wait for the next process call.
    pendingState.publish();
    return kResultOk;
}

void QelVST3EffectWrapper::applyPendingState()
{
    if (!pendingState.take())
        return;
    const PendingState& state = pendingState.front();
    for (int32 id = 0; id < kCachedParameters; ++id) {
        const double value = state.values[id];
        if (value >= 0.0 && value <= 1.0)
            effect->setParameter(id, value); // -1: never received
    }
    bypass.store(roundBypass(state.bypass));
    effect->setParameter(kHostBypass, state.bypass);
}

void QelVST3EffectWrapper::applyParameterChanges(IParameterChanges* changes)
{
    if (!changes)
        return;
    const int32 count = changes->getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        IParamValueQueue* queue = changes->getParameterData(i);
        if (!queue)
            continue;
        const int32 points = queue->getPointCount();
        int32 offset = 0;
        ParamValue value = 0.0;
        // Only the last value of a block counts; its sample offset is not used.
        if (points <= 0 || queue->getPoint(points - 1, offset, value) != kResultOk)
            continue;
        const auto id = static_cast<int32>(queue->getParameterId());
        if (id == kHostBypass) {
            value = clampBypassValue(value);
            bypass.store(roundBypass(value));
        }
        effect->setParameter(id, value);
        if (id >= 0 && id < kCachedParameters)
            cache[id].store(value);
    }
}

bool QelVST3EffectWrapper::auxiliaryActive(int32 index)
{
    const AudioBus* bus = getAudioInput(index);
    return bus && bus->isActive();
}

template <typename Sample> void QelVST3EffectWrapper::fillTables(ProcessData& data, Sample** inputs, Sample** outputs)
{
    AudioBusBuffers* ins = data.inputs;
    AudioBusBuffers* outs = data.outputs;
    const int32 numIns = data.numInputs;
    const int32 numOuts = data.numOutputs;
    for (int i = 0; i < InPlaceGuard::kInputs; ++i)
        inputs[i] = nullptr;
    for (int i = 0; i < InPlaceGuard::kOutputs; ++i)
        outputs[i] = nullptr;
    if (!dualMono) {
        inputs[0] = channelOf<Sample>(ins, numIns, 0, 0);
        if (mainInputStereo)
            inputs[1] = channelOf<Sample>(ins, numIns, 0, 1);
        if (sideChainPresent && auxiliaryActive(1)) {
            inputs[2] = channelOf<Sample>(ins, numIns, 1, 0);
            if (sideChainStereo)
                inputs[3] = channelOf<Sample>(ins, numIns, 1, 1);
        }
        outputs[0] = channelOf<Sample>(outs, numOuts, 0, 0);
        if (outputStereo)
            outputs[1] = channelOf<Sample>(outs, numOuts, 0, 1);
    } else {
        inputs[0] = channelOf<Sample>(ins, numIns, 0, 0);
        inputs[1] = channelOf<Sample>(ins, numIns, 1, 0);
        // The side chain is the pair of auxiliary buses 2 and 3.
        if (auxiliaryActive(2)) {
            inputs[2] = channelOf<Sample>(ins, numIns, 2, 0);
            inputs[3] = channelOf<Sample>(ins, numIns, 3, 0);
        }
        outputs[0] = channelOf<Sample>(outs, numOuts, 0, 0);
        outputs[1] = channelOf<Sample>(outs, numOuts, 1, 0);
    }
}

template <typename Sample> void QelVST3EffectWrapper::processAudio(ProcessData& data, Sample** inputs, Sample** outputs)
{
    fillTables(data, inputs, outputs);
    if (data.outputs)
        data.outputs[0].silenceFlags = 0;
    if (data.numSamples <= 0)
        return;
    if (!inputs[0] || !outputs[0]) {
        // The effect always gets a main input and an output; without them the block is silent.
        clearAllChannels<Sample>(data.outputs, data.numOutputs, data.numSamples);
        return;
    }
    const bool bypassed = bypass.load(std::memory_order_relaxed) != 0;
    inPlace.process(inputs, outputs, data.numSamples, [&](Sample** in, Sample** out, int32 n) {
        if constexpr (sizeof(Sample) == sizeof(double)) {
            bypassed ? effect->processBypassed64(in, out, n) : effect->process64(in, out, n);
        } else {
            bypassed ? effect->processBypassed32(in, out, n) : effect->process32(in, out, n);
        }
    });
}

void QelVST3EffectWrapper::sendOutputParameters(IParameterChanges* changes)
{
    if (!changes)
        return;
    int32 index = 0;
    for (int32 id = 0; id < kParameterTableSize; ++id) {
        double value = 0.0;
        if (!effect->getOutputParameter(id, &value))
            continue;
        if (IParamValueQueue* queue = changes->addParameterData(static_cast<ParamID>(id), index))
            queue->addPoint(0, clampOutputValue(value), index);
    }
    // Rises by 0.001 per block and wraps above 1.0; the controller watches it for a stalled audio thread.
    heartbeat += 0.001;
    if (heartbeat > 1.0)
        heartbeat = 0.0;
    if (IParamValueQueue* queue = changes->addParameterData(kProcessingHeartbeat, index))
        queue->addPoint(0, heartbeat, index);
}

tresult PLUGIN_API QelVST3EffectWrapper::process(ProcessData& data)
{
    applyPendingState();
    applyParameterChanges(data.inputParameterChanges);
    // Without outputs the block only carried parameter changes (hosts flush them this way).
    if (data.numOutputs <= 0 || !data.outputs)
        return kResultOk;
    // Buffers of another sample size than the one set up would be read and written as the wrong type.
    if (data.symbolicSampleSize != processSetup.symbolicSampleSize)
        return kResultFalse;
    const bool doubles = processSetup.symbolicSampleSize == kSample64;
    if (data.numInputs <= 0 || !data.inputs) {
        // Nothing to process: the outputs must not keep whatever the host left in them.
        if (doubles)
            clearAllChannels<double>(data.outputs, data.numOutputs, data.numSamples);
        else
            clearAllChannels<float>(data.outputs, data.numOutputs, data.numSamples);
        return kResultOk;
    }
    timeInfo->setProcessContext(data.processContext);
    if (doubles)
        processAudio<double>(data, inputs64, outputs64);
    else
        processAudio<float>(data, inputs32, outputs32);
    sendOutputParameters(data.outputParameterChanges);
    return kResultOk;
}

} // namespace Kelvorn
