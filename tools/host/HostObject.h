// Reference counting for the host's own interface objects, which their owner keeps alive.
#pragma once

#include "pluginterfaces/base/funknown.h"

#include <atomic>

namespace Kelvorn::Host {

// The plug-in may add and release references; the object's lifetime stays with its C++ owner, which
// outlives every plug-in instance it serves.
class HostObjectRefCount {
public:
    Steinberg::uint32 add() { return ++count; }
    Steinberg::uint32 remove() { return --count; }

private:
    std::atomic<Steinberg::uint32> count{1};
};

} // namespace Kelvorn::Host
