// The host context handed to plug-in instances: a name, and no other host services.
#pragma once

#include "pluginterfaces/vst/ivsthostapplication.h"
#include "tools/host/HostObject.h"

namespace Kelvorn::Host {

class HostApplication : public Steinberg::Vst::IHostApplication {
public:
    Steinberg::tresult PLUGIN_API getName(Steinberg::Vst::String128 name) override;
    // Messages and attribute lists are not offered.
    Steinberg::tresult PLUGIN_API createInstance(Steinberg::TUID cid, Steinberg::TUID iid, void** obj) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return refs.add(); }
    Steinberg::uint32 PLUGIN_API release() override { return refs.remove(); }

private:
    HostObjectRefCount refs;
};

} // namespace Kelvorn::Host
