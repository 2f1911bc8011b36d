// Lock-free hand-over of the latest value from one writer thread to one reader thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace Kelvorn {

// Three slots: the writer fills its back slot and swaps it into the middle; the reader swaps the middle
// into its front slot when it is marked fresh. Neither side waits, allocates or sees a half-written value.
template <typename T> class TripleBuffer {
public:
    // Writer side: the slot to fill, then publish().
    T& back() { return slots[backIndex]; }
    void publish()
    {
        const std::uint8_t previous =
            middle.exchange(static_cast<std::uint8_t>(backIndex | kFresh), std::memory_order_acq_rel);
        backIndex = previous & kIndexMask;
    }

    // Reader side: true and the newest value in `front()` when something was published since the last take.
    bool take()
    {
        if ((middle.load(std::memory_order_relaxed) & kFresh) == 0)
            return false;
        const std::uint8_t previous = middle.exchange(frontIndex, std::memory_order_acq_rel);
        frontIndex = previous & kIndexMask;
        return true;
    }
    const T& front() const { return slots[frontIndex]; }

private:
    static constexpr std::uint8_t kFresh = 0x4;
    static constexpr std::uint8_t kIndexMask = 0x3;
    T slots[3]{};
    std::uint8_t backIndex = 0;
    std::uint8_t frontIndex = 1;
    std::atomic<std::uint8_t> middle{2};
};

} // namespace Kelvorn
