// Millisecond tick count: 32 bits, wrapping, differences taken as unsigned 32-bit numbers.
#pragma once

#include <cstdint>

namespace Kelvorn {

// What time-dependent code asks of the operating system; tests inject their own.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual uint32_t nowMs() const = 0;
};

// Monotonic clock truncated to 32 bits, so wrap-around behaves like the system tick count.
class SystemTickClock final : public TickClock {
public:
    uint32_t nowMs() const override;
    static SystemTickClock& instance();
};

// Elapsed milliseconds from `earlier` to `later`, correct across the 32-bit wrap.
inline uint32_t ticksSince(uint32_t later, uint32_t earlier)
{
    return later - earlier;
}

} // namespace Kelvorn
