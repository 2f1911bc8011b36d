// The edit controller's answers to host queries that the SDK's base classes give unsafely.
#include "plugin/QelVST3ControllerWrapper.h"

#include "platform/vst3/HostCallGuard.h"
#include "pluginterfaces/vst/ivstmessage.h"

namespace Kelvorn {

using namespace Steinberg;

tresult PLUGIN_API QelVST3ControllerWrapper::getParameterInfo(int32 paramIndex, Vst::ParameterInfo& info)
{
    // The SDK's container indexes with at(), which throws for an index outside the list.
    if (paramIndex < 0 || paramIndex >= getParameterCount())
        return kInvalidArgument;
    return guardHostCall([&] { return EditControllerEx1::getParameterInfo(paramIndex, info); });
}

tresult PLUGIN_API QelVST3ControllerWrapper::getParamStringByValue(Vst::ParamID id, Vst::ParamValue valueNormalized,
                                                                   Vst::String128 string)
{
    // Every parameter object is ours and formats within the host's 128 units.
    if (string == nullptr)
        return kInvalidArgument;
    return guardHostCall([&] { return EditControllerEx1::getParamStringByValue(id, valueNormalized, string); });
}

tresult PLUGIN_API QelVST3ControllerWrapper::getParamValueByString(Vst::ParamID id, Vst::TChar* string,
                                                                   Vst::ParamValue& valueNormalized)
{
    if (string == nullptr)
        return kInvalidArgument;
    return guardHostCall([&] { return EditControllerEx1::getParamValueByString(id, string, valueNormalized); });
}

tresult PLUGIN_API QelVST3ControllerWrapper::getUnitInfo(int32 unitIndex, Vst::UnitInfo& info)
{
    if (unitIndex < 0 || unitIndex >= getUnitCount())
        return kInvalidArgument;
    return guardHostCall([&] { return EditControllerEx1::getUnitInfo(unitIndex, info); });
}

tresult PLUGIN_API QelVST3ControllerWrapper::notify(Vst::IMessage* message)
{
    return message == nullptr ? kInvalidArgument : kResultFalse;
}

} // namespace Kelvorn
