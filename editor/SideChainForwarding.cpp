// Forwarding to the side-chain panel.
#include "editor/SideChainForwarding.h"

#if __has_include("gui/controls/QelSideChainBar.h")
#include "gui/controls/QelSideChainBar.h"
// Defined only when the panel's header can be included; without it both forwarders compile to
// empty bodies, which is why every parameter is marked unused.
#define VT_HAS_SIDE_CHAIN_BAR 1
#endif

void forwardSideChainValue([[maybe_unused]] QelSideChainBar* bar, [[maybe_unused]] int32_t id,
                           [[maybe_unused]] double value)
{
#ifdef VT_HAS_SIDE_CHAIN_BAR
    // A null bar is skipped, so callers may forward values without checking first.
    if (bar != nullptr)
        bar->updateValue(id, value);
#endif
}

void forwardSideChainControl([[maybe_unused]] QelSideChainBar* bar, [[maybe_unused]] int32_t tag,
                             [[maybe_unused]] double value)
{
#ifdef VT_HAS_SIDE_CHAIN_BAR
    // Same null check as for values: control reports to a missing panel are dropped.
    if (bar != nullptr)
        bar->controlChanged(tag, value);
#endif
}
