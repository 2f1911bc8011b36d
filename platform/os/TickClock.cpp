// Monotonic millisecond tick count for Linux.
#include "platform/os/TickClock.h"

#include <ctime>

namespace Kelvorn {

// Example: 5 s plus 250,000,000 ns gives 5250 ms; the cast keeps the low 32 bits, so the count
// wraps after 2^32 ms.
uint32_t SystemTickClock::nowMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    return uint32_t(ms);
}

SystemTickClock& SystemTickClock::instance()
{
    static SystemTickClock clock;
    return clock;
}

} // namespace Kelvorn
