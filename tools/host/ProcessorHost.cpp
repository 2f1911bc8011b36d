// One audio processor driven through the VST 3 interfaces: set-up, buses, blocks, states.
#include "tools/host/ProcessorHost.h"

#include "tools/host/ByteStream.h"

namespace Kelvorn::Host {

using namespace Steinberg;
using namespace Steinberg::Vst;

// The factory's IComponent reference passes to adopt(), which releases it even when adopt() fails.
std::unique_ptr<ProcessorHost> ProcessorHost::create(PluginModule& module, std::string& error)
{
    PClassInfo info;
    if (module.findClass(kVstAudioEffectClass, info) < 0) {
        error = "the bundle offers no audio processor";
        return nullptr;
    }
    void* object = nullptr;
    if (module.factory()->createInstance(info.cid, IComponent::iid, &object) != kResultOk || !object) {
        error = "the factory could not create the audio processor";
        return nullptr;
    }
    return adopt(static_cast<IComponent*>(object), error);
}

// The host owns the component before the IAudioProcessor check. If the check fails, destroying the
// half-built host on return releases the component; a null component is left alone.
std::unique_ptr<ProcessorHost> ProcessorHost::adopt(IComponent* component, std::string& error)
{
    std::unique_ptr<ProcessorHost> host(new ProcessorHost());
    host->comp = component;
    void* object = nullptr;
    if (!component || component->queryInterface(IAudioProcessor::iid, &object) != kResultOk || !object) {
        error = "the processor lacks IAudioProcessor";
        return nullptr;
    }
    host->proc = static_cast<IAudioProcessor*>(object);
    // Default transport: playing at 120 BPM in 4/4, with all of these marked valid.
    host->transport.tempo = 120.0;
    host->transport.timeSigNumerator = host->transport.timeSigDenominator = 4;
    host->transport.state = ProcessContext::kPlaying | ProcessContext::kTempoValid |
                            ProcessContext::kProjectTimeMusicValid | ProcessContext::kTimeSigValid;
    return host;
}

// Undoes set-up in reverse order: processing and activation first, then terminate() only after a
// successful initialize(), then both references.
ProcessorHost::~ProcessorHost()
{
    stop();
    if (initialized)
        terminate();
    if (proc)
        proc->release();
    if (comp)
        comp->release();
}

tresult ProcessorHost::initialize()
{
    // The flag is set only on success, so the destructor never terminates a component whose
    // initialize() failed.
    const tresult result = comp->initialize(&application);
    if (result == kResultOk)
        initialized = true;
    return result;
}

tresult ProcessorHost::terminate()
{
    // A terminated component is neither active nor processing any more.
    initialized = active = processing = false;
    return comp->terminate();
}

tresult ProcessorHost::setup(double sampleRate, int32 maxSamples, int32 size, int32 mode)
{
    // Field order follows ProcessSetup: mode, sample size, block size, rate. A rejected setup
    // keeps the previous values.
    ProcessSetup processSetup{mode, size, maxSamples, sampleRate};
    const tresult result = proc->setupProcessing(processSetup);
    if (result == kResultOk) {
        maxBlock = maxSamples;
        sampleSize = size;
        processMode = mode;
        transport.sampleRate = sampleRate;
    }
    return result;
}

void ProcessorHost::prepareBuses(bool activateAll, int32 frames)
{
    for (BusDirection dir : {kInput, kOutput}) {
        std::vector<BusStorage>& buses = storage(dir);
        // Rebuilding from fresh BusStorage drops earlier setNullBuffers choices and invalidates
        // pointers already returned by buffer32/buffer64.
        buses.assign(static_cast<std::size_t>(comp->getBusCount(kAudio, dir)), BusStorage{});
        for (std::size_t i = 0; i < buses.size(); ++i) {
            // Zeroed, so a bus the call leaves unwritten gets no channels.
            BusInfo info{};
            comp->getBusInfo(kAudio, dir, static_cast<int32>(i), info);
            BusStorage& bus = buses[i];
            bus.channels = info.channelCount;
            // Uses the argument if positive, else maxBlock, else 1; after setup(48000, 512), a
            // plain prepareBuses() gives 512 frames per channel.
            const int32 wanted = frames > 0 ? frames : maxBlock > 0 ? maxBlock : 1;
            bus.samples32.assign(static_cast<std::size_t>(bus.channels),
                                 std::vector<float>(static_cast<std::size_t>(wanted), 0.0f));
            bus.samples64.assign(static_cast<std::size_t>(bus.channels),
                                 std::vector<double>(static_cast<std::size_t>(wanted), 0.0));
            bus.nulls.assign(static_cast<std::size_t>(bus.channels), nullptr);
            if (activateAll || (info.flags & BusInfo::kDefaultActive))
                comp->activateBus(kAudio, dir, static_cast<int32>(i), true);
        }
    }
}

tresult ProcessorHost::setActive(bool state)
{
    // The flag follows the request, not the result, so stop() still tries to undo an activation
    // the component refused.
    const tresult result = comp->setActive(state);
    active = state;
    return result;
}

tresult ProcessorHost::setProcessing(bool state)
{
    const tresult result = proc->setProcessing(state);
    processing = state;
    return result;
}

// Only setActive()'s result is returned; setProcessing() runs even when activation failed.
tresult ProcessorHost::start()
{
    const tresult result = setActive(true);
    setProcessing(true);
    return result;
}

// Runs in reverse of start(). Flags that are already false make no calls, so a second stop() does
// nothing.
void ProcessorHost::stop()
{
    if (processing)
        setProcessing(false);
    if (active)
        setActive(false);
}

int32 ProcessorHost::busCount(BusDirection dir) const
{
    return static_cast<int32>(storage(dir).size());
}

int32 ProcessorHost::channelCount(BusDirection dir, int32 bus) const
{
    const auto& buses = storage(dir);
    // An out-of-range bus has 0 channels, so buffer32/buffer64 return null for every channel of
    // it.
    return bus >= 0 && bus < static_cast<int32>(buses.size()) ? buses[static_cast<std::size_t>(bus)].channels : 0;
}

float* ProcessorHost::buffer32(BusDirection dir, int32 bus, int32 channel)
{
    if (channel < 0 || channel >= channelCount(dir, bus))
        return nullptr;
    // With a stereo input and a four-channel output bus 0, outputs 0 and 1 share the input memory,
    // while 2 and 3 keep their own.
    if (dir == kOutput && inPlace && bus == 0 && channel < channelCount(kInput, 0))
        return buffer32(kInput, 0, channel);
    return storage(dir)[static_cast<std::size_t>(bus)].samples32[static_cast<std::size_t>(channel)].data();
}

double* ProcessorHost::buffer64(BusDirection dir, int32 bus, int32 channel)
{
    if (channel < 0 || channel >= channelCount(dir, bus))
        return nullptr;
    if (dir == kOutput && inPlace && bus == 0 && channel < channelCount(kInput, 0))
        return buffer64(kInput, 0, channel);
    return storage(dir)[static_cast<std::size_t>(bus)].samples64[static_cast<std::size_t>(channel)].data();
}

// Out-of-range buses are ignored; the choice lasts until the next prepareBuses().
void ProcessorHost::setNullBuffers(BusDirection dir, int32 bus, bool null)
{
    if (bus >= 0 && bus < busCount(dir))
        storage(dir)[static_cast<std::size_t>(bus)].nullBuffers = null;
}

void ProcessorHost::setInPlace(bool state)
{
    inPlace = state;
}

void ProcessorHost::fillBusBuffers(std::vector<BusStorage>& buses, std::vector<AudioBusBuffers>& out)
{
    // The direction is found by address, so the pointers pass through buffer32/buffer64 and pick
    // up in-place aliasing.
    const BusDirection dir = &buses == &ins ? kInput : kOutput;
    out.assign(buses.size(), AudioBusBuffers{});
    for (std::size_t i = 0; i < buses.size(); ++i) {
        BusStorage& bus = buses[i];
        // The pointer arrays are rebuilt each block, so in-place and storage changes made since
        // the last block take effect.
        bus.pointers32.clear();
        bus.pointers64.clear();
        for (int32 c = 0; c < bus.channels; ++c) {
            bus.pointers32.push_back(buffer32(dir, static_cast<int32>(i), c));
            bus.pointers64.push_back(buffer64(dir, static_cast<int32>(i), c));
        }
        out[i].numChannels = bus.channels;
        // One bit per channel: two channels give (1 << 2) - 1 = 3.
        out[i].silenceFlags = markSilent && bus.channels > 0 ? (uint64(1) << bus.channels) - 1 : 0;
        // The 32- and 64-bit pointers share a union in AudioBusBuffers, so the array of nulls
        // serves either sample size.
        if (bus.nullBuffers)
            out[i].channelBuffers64 = reinterpret_cast<double**>(bus.nulls.data());
        else if (sampleSize == kSample64)
            out[i].channelBuffers64 = bus.pointers64.data();
        else
            out[i].channelBuffers32 = bus.pointers32.data();
    }
}

tresult ProcessorHost::process(int32 numSamples)
{
    fillBusBuffers(ins, inBuffers);
    fillBusBuffers(outs, outBuffers);
    ProcessData data;
    data.processMode = processMode;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = numSamples;
    data.numInputs = static_cast<int32>(inBuffers.size());
    data.numOutputs = static_cast<int32>(outBuffers.size());
    data.inputs = inBuffers.empty() ? nullptr : inBuffers.data();
    data.outputs = outBuffers.empty() ? nullptr : outBuffers.data();
    data.inputParameterChanges = &inChanges;
    data.outputParameterChanges = &outChanges;
    data.processContext = &transport;
    // Output changes are cleared before the call, so afterwards they hold only this block's
    // output; input changes are cleared after it, so each is delivered once.
    outChanges.clear();
    const tresult result = proc->process(data);
    inChanges.clear();
    // Advanced after the block, so the processor sees the block's start time. For example, 512
    // samples at 48000 Hz and 120 BPM add 512 / 48000 * 120 / 60 ≈ 0.0213 quarter notes.
    if (numSamples > 0 && transport.sampleRate > 0.0) {
        transport.projectTimeSamples += numSamples;
        transport.projectTimeMusic += numSamples / transport.sampleRate * transport.tempo / 60.0;
    }
    return result;
}

tresult ProcessorHost::flushParameters()
{
    // No samples, buses or context are sent, so only the parameter queues reach the processor and
    // the transport stays put.
    ProcessData data;
    data.processMode = processMode;
    data.symbolicSampleSize = sampleSize;
    data.inputParameterChanges = &inChanges;
    data.outputParameterChanges = &outChanges;
    outChanges.clear();
    const tresult result = proc->process(data);
    inChanges.clear();
    return result;
}

std::vector<std::uint8_t> ProcessorHost::getState(tresult* result)
{
    // The bytes are returned even on failure; pass result to tell a failure from an empty state.
    ByteStream stream;
    const tresult r = comp->getState(&stream);
    if (result)
        *result = r;
    return stream.bytes();
}

tresult ProcessorHost::setState(const std::vector<std::uint8_t>& bytes)
{
    ByteStream stream(bytes);
    return comp->setState(&stream);
}

} // namespace Kelvorn::Host
