// A host-only parameter within 0..1 (Bypass, Processing) whose texts are our own bounded code.
#pragma once

#include "public.sdk/source/vst/vstparameters.h"

namespace Kelvorn {

// The SDK's base parameter prints with a length it trusts and reads text through a conversion
// that throws on malformed UTF-16; a host string must never be overrun nor a host call thrown out of.
class QelVST3UnitParameter : public Steinberg::Vst::Parameter {
public:
    // stepCount 1: a switch shown as "On"/"Off"; 0: a value shown with four decimals.
    QelVST3UnitParameter(const Steinberg::Vst::TChar* title, Steinberg::int32 stepCount, Steinberg::int32 flags,
                         Steinberg::Vst::ParamID id);

    // Values outside 0..1 and NaN are shown as the nearest value the parameter can hold (NaN as 0).
    void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const override;
    // A decimal number within 0..1 (spaces around it and text after it allowed); NaN, infinities,
    // other values and text that is not plain ASCII are refused.
    bool fromString(const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const override;

    OBJ_METHODS(QelVST3UnitParameter, Steinberg::Vst::Parameter)
};

// Reads host text as a number in 0..1 the way QelVST3UnitParameter::fromString does; at most
// 128 units of text are looked at, so an unterminated host string is never read past.
bool parseUnitValueText(const Steinberg::Vst::TChar* text, double& value);

} // namespace Kelvorn
