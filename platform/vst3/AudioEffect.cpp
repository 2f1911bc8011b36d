// Audio-effect base: bus lists, arrangement queries and the stored process set-up.
#include "platform/vst3/AudioEffect.h"

namespace Kelvorn {

using namespace Steinberg;
using namespace Steinberg::Vst;

AudioEffect::AudioEffect()
{
    // 44.1 kHz, 32 bit, realtime, 1024 samples until the host says otherwise.
    processSetup.processMode = kRealtime;
    processSetup.symbolicSampleSize = kSample32;
    processSetup.maxSamplesPerBlock = 1024;
    processSetup.sampleRate = 44100.0;
}

AudioBus* AudioEffect::addAudioInput(const TChar* name, SpeakerArrangement arrangement, BusType type, int32 flags)
{
    // The IPtr takes over the one reference that new created (false means no extra addRef), so the
    // list frees the bus; the returned pointer is valid while the list holds it.
    auto* bus = new AudioBus(name, type, flags, arrangement);
    audioInputs.push_back(IPtr<Bus>(bus, false));
    return bus;
}

AudioBus* AudioEffect::addAudioOutput(const TChar* name, SpeakerArrangement arrangement, BusType type, int32 flags)
{
    auto* bus = new AudioBus(name, type, flags, arrangement);
    audioOutputs.push_back(IPtr<Bus>(bus, false));
    return bus;
}

static AudioBus* busAt(BusList& list, int32 index)
{
    // A negative or past-the-end index gives null, so the callers can pass host indices unchecked.
    if (index < 0 || index >= static_cast<int32>(list.size()))
        return nullptr;
    // Only AudioBus objects ever enter the audio lists.
    return static_cast<AudioBus*>(list.at(static_cast<size_t>(index)).get());
}

AudioBus* AudioEffect::getAudioInput(int32 index)
{
    return busAt(audioInputs, index);
}
AudioBus* AudioEffect::getAudioOutput(int32 index)
{
    return busAt(audioOutputs, index);
}

tresult PLUGIN_API AudioEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                   SpeakerArrangement* outputs, int32 numOuts)
{
    // The default accepts only a request that keeps the bus counts, and takes its arrangements.
    if (numIns != static_cast<int32>(audioInputs.size()) || numOuts != static_cast<int32>(audioOutputs.size()))
        return kResultFalse;
    // Checked after the counts, so a count mismatch reports kResultFalse even with null arrays;
    // zero buses with a null array passes.
    if ((numIns > 0 && !inputs) || (numOuts > 0 && !outputs))
        return kInvalidArgument;
    // Cannot be null here: the counts were just matched against the lists.
    for (int32 i = 0; i < numIns; ++i)
        getAudioInput(i)->setArrangement(inputs[i]);
    for (int32 i = 0; i < numOuts; ++i)
        getAudioOutput(i)->setArrangement(outputs[i]);
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arrangement)
{
    // A direction other than input or output is treated like a missing bus.
    AudioBus* bus = dir == kInput ? getAudioInput(index) : dir == kOutput ? getAudioOutput(index) : nullptr;
    if (!bus)
        return kInvalidArgument;
    arrangement = bus->getArrangement();
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
    // Only 32-bit samples are accepted; setupProcessing relies on this answer.
    return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

uint32 PLUGIN_API AudioEffect::getLatencySamples()
{
    return 0;
}

tresult PLUGIN_API AudioEffect::setupProcessing(ProcessSetup& setup)
{
    // A refused set-up (for example 64-bit) leaves the previous processSetup in place.
    if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue)
        return kResultFalse;
    processSetup = setup;
    return kResultOk;
}

tresult PLUGIN_API AudioEffect::setProcessing(TBool /*state*/)
{
    return kResultOk;
}

uint32 PLUGIN_API AudioEffect::getTailSamples()
{
    return kNoTail;
}

uint32 PLUGIN_API AudioEffect::getProcessContextRequirements()
{
    return 0;
}

tresult PLUGIN_API AudioEffect::notify(IMessage* message)
{
    // A null message is kInvalidArgument; any other message is kResultFalse.
    return message ? kResultFalse : kInvalidArgument;
}

} // namespace Kelvorn
