// The host's parameter change lists for one block: fixed capacity, nothing allocated while in use.
#pragma once

#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "tools/host/HostObject.h"

#include <vector>

namespace Kelvorn::Host {

class ParamValueQueue : public Steinberg::Vst::IParamValueQueue {
public:
    static constexpr int kMaxPoints = 64;

    void reset(Steinberg::Vst::ParamID id);
    // A point whose read fails, as some hosts report for a damaged queue.
    void setFailing(bool failing) { failReads = failing; }

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return parameterId; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return count; }
    Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                           Steinberg::Vst::ParamValue& value) override;
    Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
                                           Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return refs.add(); }
    Steinberg::uint32 PLUGIN_API release() override { return refs.remove(); }

private:
    Steinberg::Vst::ParamID parameterId = 0;
    Steinberg::int32 count = 0;
    Steinberg::int32 offsets[kMaxPoints] = {};
    Steinberg::Vst::ParamValue values[kMaxPoints] = {};
    bool failReads = false;
    HostObjectRefCount refs;
};

class ParameterChanges : public Steinberg::Vst::IParameterChanges {
public:
    explicit ParameterChanges(int maxQueues = 512);

    void clear() { used = 0; }
    // Host side: one more point for id (a queue per id, in order of first use). False when full.
    bool add(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value, Steinberg::int32 sampleOffset = 0);
    // The last point sent for id, if any.
    bool lastValue(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue& value);
    ParamValueQueue* queueAt(int index) { return index < used ? &queues[static_cast<std::size_t>(index)] : nullptr; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return used; }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                  Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return refs.add(); }
    Steinberg::uint32 PLUGIN_API release() override { return refs.remove(); }

private:
    std::vector<ParamValueQueue> queues;
    Steinberg::int32 used = 0;
    HostObjectRefCount refs;
};

} // namespace Kelvorn::Host
