// One audio processor created from a loaded bundle, driven as a VST 3 host drives it.
#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "tools/host/HostApplication.h"
#include "tools/host/ParameterChanges.h"
#include "tools/host/PluginModule.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvorn::Host {

class ProcessorHost {
public:
    // The first "Audio Module Class" of the module; null and a reason when there is none.
    static std::unique_ptr<ProcessorHost> create(PluginModule& module, std::string& error);
    // Drives a component made in this process; takes over the caller's reference.
    static std::unique_ptr<ProcessorHost> adopt(Steinberg::Vst::IComponent* component, std::string& error);
    ~ProcessorHost();
    ProcessorHost(const ProcessorHost&) = delete;
    ProcessorHost& operator=(const ProcessorHost&) = delete;

    Steinberg::Vst::IComponent* component() const { return comp; }
    Steinberg::Vst::IAudioProcessor* processor() const { return proc; }

    Steinberg::tresult initialize();
    Steinberg::tresult terminate();
    Steinberg::tresult setup(double sampleRate, Steinberg::int32 maxBlock,
                             Steinberg::int32 sampleSize = Steinberg::Vst::kSample32,
                             Steinberg::int32 processMode = Steinberg::Vst::kRealtime);
    // Sizes the host buffers for the buses the processor has now (maxBlock frames unless told otherwise);
    // activates its default-active buses (or all of them).
    void prepareBuses(bool activateAll = false, Steinberg::int32 frames = 0);
    Steinberg::tresult setActive(bool state);
    Steinberg::tresult setProcessing(bool state);
    // setActive(true) then setProcessing(true); stop() undoes both.
    Steinberg::tresult start();
    void stop();

    Steinberg::int32 busCount(Steinberg::Vst::BusDirection dir) const;
    Steinberg::int32 channelCount(Steinberg::Vst::BusDirection dir, Steinberg::int32 bus) const;
    float* buffer32(Steinberg::Vst::BusDirection dir, Steinberg::int32 bus, Steinberg::int32 channel);
    double* buffer64(Steinberg::Vst::BusDirection dir, Steinberg::int32 bus, Steinberg::int32 channel);
    // Hands null channel buffers for this bus, as hosts do for an inactive bus.
    void setNullBuffers(Steinberg::Vst::BusDirection dir, Steinberg::int32 bus, bool null);
    // Output bus 0 shares the memory of input bus 0, channel by channel.
    void setInPlace(bool inPlace);
    void setSilenceFlags(bool silent) { markSilent = silent; }

    ParameterChanges& inputChanges() { return inChanges; }
    ParameterChanges& outputChanges() { return outChanges; }
    // The transport sent with each block; it advances by each block's length.
    Steinberg::Vst::ProcessContext& context() { return transport; }

    // One block of numSamples: output changes are cleared before, input changes after.
    Steinberg::tresult process(Steinberg::int32 numSamples);
    // A block with no audio buses at all (hosts flush parameters this way).
    Steinberg::tresult flushParameters();

    std::vector<std::uint8_t> getState(Steinberg::tresult* result = nullptr);
    Steinberg::tresult setState(const std::vector<std::uint8_t>& bytes);

private:
    struct BusStorage {
        Steinberg::int32 channels = 0;
        bool nullBuffers = false;
        std::vector<std::vector<float>> samples32;
        std::vector<std::vector<double>> samples64;
        std::vector<float*> pointers32;
        std::vector<double*> pointers64;
        std::vector<void*> nulls;
    };
    ProcessorHost() = default;
    std::vector<BusStorage>& storage(Steinberg::Vst::BusDirection dir)
    {
        return dir == Steinberg::Vst::kInput ? ins : outs;
    }
    const std::vector<BusStorage>& storage(Steinberg::Vst::BusDirection dir) const
    {
        return dir == Steinberg::Vst::kInput ? ins : outs;
    }
    void fillBusBuffers(std::vector<BusStorage>& buses, std::vector<Steinberg::Vst::AudioBusBuffers>& out);

    Steinberg::Vst::IComponent* comp = nullptr;
    Steinberg::Vst::IAudioProcessor* proc = nullptr;
    HostApplication application;
    ParameterChanges inChanges;
    ParameterChanges outChanges;
    Steinberg::Vst::ProcessContext transport{};
    bool markSilent = false;
    bool inPlace = false;
    bool initialized = false;
    bool active = false;
    bool processing = false;
    Steinberg::int32 maxBlock = 0;
    Steinberg::int32 sampleSize = Steinberg::Vst::kSample32;
    Steinberg::int32 processMode = Steinberg::Vst::kRealtime;
    std::vector<BusStorage> ins;
    std::vector<BusStorage> outs;
    std::vector<Steinberg::Vst::AudioBusBuffers> inBuffers;
    std::vector<Steinberg::Vst::AudioBusBuffers> outBuffers;
};

} // namespace Kelvorn::Host
