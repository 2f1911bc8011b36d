// The host's parameter change lists: queues per parameter id with their points.
#include "tools/host/ParameterChanges.h"

namespace Kelvorn::Host {

using namespace Steinberg;
using namespace Steinberg::Vst;

void ParamValueQueue::reset(ParamID id)
{
    // Reuses a slot for a new id. Zeroing the count drops earlier points, and a failing flag left
    // from before is cleared.
    parameterId = id;
    count = 0;
    failReads = false;
}

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value)
{
    // While failing is set every read fails, even for points that exist.
    if (failReads || index < 0 || index >= count)
        return kResultFalse;
    sampleOffset = offsets[index];
    value = values[index];
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index)
{
    // Holds at most kMaxPoints (64) points; further points fail with nothing stored.
    if (count >= kMaxPoints)
        return kResultFalse;
    offsets[count] = sampleOffset;
    values[count] = value;
    // The new point's index is the old count, so the first point gets 0.
    index = count++;
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IParamValueQueue)
    QUERY_INTERFACE(iid, obj, IParamValueQueue::iid, IParamValueQueue)
    *obj = nullptr;
    return kNoInterface;
}

// All queues are made up front, so adding changes during a block only reuses them.
ParameterChanges::ParameterChanges(int maxQueues) : queues(static_cast<std::size_t>(maxQueues)) {}

IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= used)
        return nullptr;
    return &queues[static_cast<std::size_t>(index)];
}

IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const ParamID& id, int32& index)
{
    // Searched first, so an id keeps one queue however often it is added.
    for (int32 i = 0; i < used; ++i) {
        if (queues[static_cast<std::size_t>(i)].getParameterId() == id) {
            index = i;
            return &queues[static_cast<std::size_t>(i)];
        }
    }
    // Once every slot is in use, a new id gets null and index is left unchanged.
    if (used >= static_cast<int32>(queues.size()))
        return nullptr;
    queues[static_cast<std::size_t>(used)].reset(id);
    index = used;
    return &queues[static_cast<std::size_t>(used++)];
}

bool ParameterChanges::add(ParamID id, ParamValue value, int32 sampleOffset)
{
    int32 index = 0;
    IParamValueQueue* queue = addParameterData(id, index);
    // index first receives the queue's slot, then the point's index. False when either the queue
    // or the point cannot be added.
    return queue && queue->addPoint(sampleOffset, value, index) == kResultOk;
}

bool ParameterChanges::lastValue(ParamID id, ParamValue& value)
{
    for (int32 i = 0; i < used; ++i) {
        ParamValueQueue& queue = queues[static_cast<std::size_t>(i)];
        // Queues without points are skipped. A failing queue makes this return false.
        if (queue.getParameterId() != id || queue.getPointCount() == 0)
            continue;
        int32 offset = 0;
        return queue.getPoint(queue.getPointCount() - 1, offset, value) == kResultOk;
    }
    return false;
}

tresult PLUGIN_API ParameterChanges::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IParameterChanges)
    QUERY_INTERFACE(iid, obj, IParameterChanges::iid, IParameterChanges)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Kelvorn::Host
