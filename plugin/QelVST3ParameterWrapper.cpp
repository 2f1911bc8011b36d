// Host parameter on the SDK's Parameter with texts from the parameter table.
#include "plugin/QelVST3ParameterWrapper.h"

#include "parameters/ParameterTable.h"
#include "plugin/QelHostText.h"

namespace Kelvorn {

using namespace Steinberg;

QelVST3ParameterWrapper::QelVST3ParameterWrapper(Vst::ParamID id, const char* title, const char* shortTitle,
                                                 const char* units, int32 flags, Vst::ParamValue defaultNormalized,
                                                 int32 stepCount)
{
    info.id = id;
    widenHostText(title, info.title);
    widenHostText(shortTitle, info.shortTitle);
    widenHostText(units, info.units);
    info.stepCount = stepCount;
    info.defaultNormalizedValue = defaultNormalized;
    // Every parameter built here belongs to the root unit.
    info.unitId = Vst::kRootUnitId;
    info.flags = flags;
    // The default is forced into 0..1 before it becomes the starting value: 1.3 gives 1.0, and
    // both -0.2 and NaN give 0.0, because every comparison with NaN is false.
    valueNormalized = defaultNormalized > 1.0 ? 1.0 : (defaultNormalized > 0.0 ? defaultNormalized : 0.0);
}

void QelVST3ParameterWrapper::toString(Vst::ParamValue value, Vst::String128 string) const
{
    // The buffer is zero-filled, so it already holds a terminated empty text before the table
    // writes into it.
    char text[kParameterValueTextSize] = {};
    // The table is asked about the value passed in, not the parameter's current value.
    getParameterValueText(static_cast<int32_t>(info.id), value, text);
    widenHostText(text, string);
}

bool QelVST3ParameterWrapper::fromString(const Vst::TChar*, Vst::ParamValue&) const
{
    // Every text is refused, and the output value is never written.
    return false;
}

} // namespace Kelvorn
