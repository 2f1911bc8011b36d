// One edit controller created from a loaded bundle, driven as a VST 3 host drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "tools/host/HostApplication.h"
#include "tools/host/HostObject.h"
#include "tools/host/ParameterChanges.h"
#include "tools/host/PluginModule.h"

namespace Kelvorn::Host {

// Serves as the controller's component handler: the edits it performs are recorded, in order, and
// can be handed to the processor as the parameter changes of its next block, as a host does.
class ControllerHost : public Steinberg::Vst::IComponentHandler {
public:
    struct Edit {
        char kind; // 'b' begin, 'p' perform, 'e' end
        Steinberg::Vst::ParamID id;
        Steinberg::Vst::ParamValue value;
    };

    // The controller class that the processor names; null and a reason when it cannot be made.
    static std::unique_ptr<ControllerHost> create(PluginModule& module, Steinberg::Vst::IComponent* component,
                                                  std::string& error);
    // Drives a controller made in this process; takes over the caller's reference.
    static std::unique_ptr<ControllerHost> adopt(Steinberg::Vst::IEditController* controller);
    ~ControllerHost();
    ControllerHost(const ControllerHost&) = delete;
    ControllerHost& operator=(const ControllerHost&) = delete;

    Steinberg::Vst::IEditController* controller() const { return editController; }

    // initialize with our host context, then this object as the component handler.
    Steinberg::tresult initialize();
    Steinberg::tresult terminate();
    // Connects the two sides' connection points, as hosts do; undone by terminate.
    bool connect(Steinberg::Vst::IComponent* component);

    // The processor's state handed to the controller.
    Steinberg::tresult setComponentState(const std::vector<std::uint8_t>& processorState);
    std::vector<std::uint8_t> getState(Steinberg::tresult* result = nullptr);
    Steinberg::tresult setState(const std::vector<std::uint8_t>& bytes);

    const std::vector<Edit>& edits() const { return recorded; }
    void clearEdits() { recorded.clear(); }
    // Adds the last performed value of each edited id to changes (in order of first edit) and
    // forgets the edits; returns how many ids were added.
    int moveEditsTo(ParameterChanges& changes);

    // IComponentHandler
    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) override;
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return refs.add(); }
    Steinberg::uint32 PLUGIN_API release() override { return refs.remove(); }

private:
    ControllerHost() = default;
    void disconnect();

    Steinberg::Vst::IEditController* editController = nullptr;
    Steinberg::Vst::IConnectionPoint* ownPoint = nullptr;
    Steinberg::Vst::IConnectionPoint* peerPoint = nullptr;
    HostApplication application;
    std::vector<Edit> recorded;
    bool initialized = false;
    HostObjectRefCount refs;
};

} // namespace Kelvorn::Host
