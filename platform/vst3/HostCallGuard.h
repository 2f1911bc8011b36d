// Keeps C++ exceptions inside the plug-in: a host call that would throw returns an error code.
#pragma once

#include "pluginterfaces/base/funknown.h"

namespace Kelvorn {

// Runs call and returns its result; any exception (an allocation that failed, a library that
// throws) becomes kInternalError, as a host cannot catch what crosses its binary interface.
template <typename Call> Steinberg::tresult guardHostCall(Call&& call) noexcept
{
    try {
        return call();
    } catch (...) {
        return Steinberg::kInternalError;
    }
}

// The same for calls with nothing to report (destructors, clean-up): the exception is dropped.
template <typename Call> void guardCleanup(Call&& call) noexcept
{
    try {
        call();
    } catch (...) {
    }
}

} // namespace Kelvorn
