// A host parameter whose display text comes from the product's parameter table.
#pragma once

#include "public.sdk/source/vst/vstparameters.h"

namespace Kelvorn {

class QelVST3ParameterWrapper : public Steinberg::Vst::Parameter {
public:
    // Texts are the table's 8-bit texts, widened for the host and cut to 127 characters. The value
    // starts at the default forced into 0..1.
    QelVST3ParameterWrapper(Steinberg::Vst::ParamID id, const char* title, const char* shortTitle, const char* units,
                            Steinberg::int32 flags, Steinberg::Vst::ParamValue defaultNormalized,
                            Steinberg::int32 stepCount);

    void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const override;
    // Typed host text is not accepted.
    bool fromString(const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const override;

    OBJ_METHODS(QelVST3ParameterWrapper, Steinberg::Vst::Parameter)
};

} // namespace Kelvorn
