// What the controller binding tells every open editor view: each parameter or pseudo-id change.
#pragma once

#include <cstdint>

namespace Kelvorn {

// An editor view that the controller binding should keep informed implements this next to the
// SDK's EditorView; the binding lists it when the view is attached and drops it when removed.
class QelParameterChangeListener {
public:
    virtual ~QelParameterChangeListener() = default;
    virtual void parameterChanged(int32_t id, double value) = 0;
};

} // namespace Kelvorn
