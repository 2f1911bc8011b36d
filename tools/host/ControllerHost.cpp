// The edit controller driven through the VST 3 interfaces: set-up, states, recorded edits.
#include "tools/host/ControllerHost.h"

#include <algorithm>

#include "pluginterfaces/vst/ivstmessage.h"
#include "tools/host/ByteStream.h"

namespace Kelvorn::Host {

using namespace Steinberg;
using namespace Steinberg::Vst;

std::unique_ptr<ControllerHost> ControllerHost::create(PluginModule& module, IComponent* component, std::string& error)
{
    // Zeroed so nothing stale is passed on. Only kResultTrue counts as naming a controller, so a
    // refusal is reported the same way as a null component.
    TUID cid = {};
    if (component == nullptr || component->getControllerClassId(cid) != kResultTrue) {
        error = "the processor names no controller class";
        return nullptr;
    }
    void* object = nullptr;
    // A success code with a null object still counts as failure. Otherwise the factory's reference
    // goes to adopt.
    if (module.factory()->createInstance(cid, IEditController::iid, &object) != kResultOk || object == nullptr) {
        error = "the factory could not create the edit controller";
        return nullptr;
    }
    return adopt(static_cast<IEditController*>(object));
}

std::unique_ptr<ControllerHost> ControllerHost::adopt(IEditController* controller)
{
    if (controller == nullptr)
        return nullptr;
    std::unique_ptr<ControllerHost> host(new ControllerHost());
    host->editController = controller;
    return host;
}

ControllerHost::~ControllerHost()
{
    // Terminated only when initialize succeeded, so a controller whose initialize failed is
    // released without a terminate call.
    if (initialized)
        terminate();
    if (editController)
        editController->release();
}

tresult ControllerHost::initialize()
{
    // When the controller refuses, initialized stays false and no component handler is set.
    const tresult result = editController->initialize(&application);
    if (result != kResultOk)
        return result;
    initialized = true;
    return editController->setComponentHandler(this);
}

tresult ControllerHost::terminate()
{
    disconnect();
    editController->setComponentHandler(nullptr);
    initialized = false;
    return editController->terminate();
}

bool ControllerHost::connect(IComponent* component)
{
    // Drops any earlier pairing first, so connecting again releases the previous connection
    // points.
    disconnect();
    void* own = nullptr;
    void* peer = nullptr;
    if (editController->queryInterface(IConnectionPoint::iid, &own) != kResultOk || own == nullptr)
        return false;
    ownPoint = static_cast<IConnectionPoint*>(own);
    // If only the controller's point was obtained, it stays held and is released by the next
    // disconnect or terminate. False is returned.
    if (component == nullptr || component->queryInterface(IConnectionPoint::iid, &peer) != kResultOk || peer == nullptr)
        return false;
    peerPoint = static_cast<IConnectionPoint*>(peer);
    // The controller's side is connected first. The result is true only when both succeed, and the
    // points stay held either way.
    return ownPoint->connect(peerPoint) == kResultOk && peerPoint->connect(ownPoint) == kResultOk;
}

void ControllerHost::disconnect()
{
    // Both are disconnected only when both were obtained. Each held point is then released on its
    // own.
    if (ownPoint && peerPoint) {
        ownPoint->disconnect(peerPoint);
        peerPoint->disconnect(ownPoint);
    }
    if (peerPoint)
        peerPoint->release();
    if (ownPoint)
        ownPoint->release();
    ownPoint = peerPoint = nullptr;
}

tresult ControllerHost::setComponentState(const std::vector<std::uint8_t>& processorState)
{
    ByteStream stream(processorState);
    return editController->setComponentState(&stream);
}

std::vector<std::uint8_t> ControllerHost::getState(tresult* result)
{
    ByteStream stream;
    // The bytes written are returned even when getState fails. Only result tells the caller
    // whether the call succeeded.
    const tresult outcome = editController->getState(&stream);
    if (result)
        *result = outcome;
    return stream.bytes();
}

tresult ControllerHost::setState(const std::vector<std::uint8_t>& bytes)
{
    ByteStream stream(bytes);
    return editController->setState(&stream);
}

int ControllerHost::moveEditsTo(ParameterChanges& changes)
{
    // Ids in order of their first performed edit; begin and end records are ignored. Example: b5,
    // p5=0.2, p7=0.9, p5=0.4, e5 gives order 5, 7 and adds 5=0.4 and 7=0.9 at offset 0.
    std::vector<ParamID> order;
    for (const Edit& edit : recorded)
        if (edit.kind == 'p' && std::find(order.begin(), order.end(), edit.id) == order.end())
            order.push_back(edit.id);
    int added = 0;
    for (ParamID id : order) {
        ParamValue last = 0.0;
        for (const Edit& edit : recorded)
            if (edit.kind == 'p' && edit.id == id)
                last = edit.value;
        // An id that no longer fits in changes is skipped and not counted, yet its edits are still
        // cleared below.
        added += changes.add(id, last) ? 1 : 0;
    }
    recorded.clear();
    return added;
}

tresult PLUGIN_API ControllerHost::beginEdit(ParamID id)
{
    recorded.push_back({'b', id, 0.0});
    return kResultOk;
}

tresult PLUGIN_API ControllerHost::performEdit(ParamID id, ParamValue value)
{
    recorded.push_back({'p', id, value});
    return kResultOk;
}

tresult PLUGIN_API ControllerHost::endEdit(ParamID id)
{
    recorded.push_back({'e', id, 0.0});
    return kResultOk;
}

tresult PLUGIN_API ControllerHost::restartComponent(int32)
{
    // Flags are ignored and every restart request is accepted.
    return kResultOk;
}

tresult PLUGIN_API ControllerHost::queryInterface(const TUID iid, void** obj)
{
    // A reference is added before the pointer is handed out. For any other interface obj is
    // nulled.
    if (FUnknownPrivate::iidEqual(iid, IComponentHandler::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        addRef();
        *obj = static_cast<IComponentHandler*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Kelvorn::Host
