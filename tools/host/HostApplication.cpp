// The host context handed to plug-in instances.
#include "tools/host/HostApplication.h"

#include "pluginterfaces/base/ustring.h"

namespace Kelvorn::Host {

using namespace Steinberg;

tresult PLUGIN_API HostApplication::getName(Vst::String128 name)
{
    // A null buffer is refused rather than written.
    if (!name)
        return kInvalidArgument;
    // Written as UTF-16 into the 128-character String128 buffer.
    UString(name, 128).assign(USTRING("Vantor Tavine host"));
    return kResultOk;
}

tresult PLUGIN_API HostApplication::createInstance(TUID /*cid*/, TUID /*iid*/, void** obj)
{
    // Every request is refused with obj nulled, so the plug-in gets no object.
    if (obj)
        *obj = nullptr;
    return kResultFalse;
}

tresult PLUGIN_API HostApplication::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IHostApplication)
    QUERY_INTERFACE(iid, obj, Vst::IHostApplication::iid, Vst::IHostApplication)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Kelvorn::Host
