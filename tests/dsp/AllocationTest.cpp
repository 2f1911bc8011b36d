// Proves the audio-thread path allocates nothing: global operator new is replaced and counted in
// this test binary only (ASan intercepts malloc itself, so counting happens at operator new).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/dsp/EffectHarness.h"

namespace {

std::atomic<long> allocations{0};

void* countedAllocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* countedAllocateAligned(std::size_t size, std::align_val_t align)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = std::size_t(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return countedAllocate(size); }
void* operator new[](std::size_t size) { return countedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return countedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return countedAllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

TEST(EffectAllocation, CountingWorks)
{
    const long before = allocations.load();
    delete new int(3);
    EXPECT_EQ(allocations.load(), before + 1);
}

TEST(EffectAllocation, ProcessingAndParameterChangesAllocateNothing)
{
    EffectRig rig(96000.0);
    rig.host.present = true;
    rig.host.info.flags = QelTimeInfo::kTempoValid | QelTimeInfo::kProjectTimeMusicValid;
    rig.host.info.tempo = 128.0;

    constexpr int32_t kFrames = 256;
    std::vector<float> f(kFrames, 0.1f), fOut(kFrames * 2);
    std::vector<double> d(kFrames, 0.1), dOut(kFrames * 2), side(kFrames, 0.2);
    float* fIn[4] = {f.data(), f.data(), nullptr, nullptr};
    float* fOuts[2] = {fOut.data(), fOut.data() + kFrames};
    double* dIn[4] = {d.data(), d.data(), side.data(), nullptr};
    double* dOuts[2] = {dOut.data(), dOut.data() + kFrames};

    const long before = allocations.load();
    for (double mode : {kClean, kLegacy, kLims, kFull}) {
        for (int32_t id = 0; id < kEffectParameterCount; ++id)
            rig.effect->setParameter(id, double((id * 7 + int(mode * 3)) % 11) / 10.0);
        rig.effect->setParameter(kProcessingMode, mode);
        rig.effect->setParameter(kDepth, 0.8);
        rig.effect->process32(fIn, fOuts, kFrames);
        rig.effect->process64(dIn, dOuts, kFrames);
        rig.effect->setParameter(kResetRequest, 1.0); // clears in place at an unchanged rate
        rig.effect->setParameter(kDelayClockMode, 1.0);
        rig.effect->setParameter(kInfRepeat, 1.0);
        rig.host.info.musicalPosition += 1.0;
        rig.effect->process64(dIn, dOuts, kFrames);
        rig.effect->processBypassed32(fIn, fOuts, kFrames);
        rig.effect->processBypassed64(dIn, dOuts, kFrames);
        rig.effect->setParameter(kInfRepeat, 0.0);
        for (int32_t id = 0; id <= 114; ++id) {
            double v = 0.0;
            rig.effect->getOutputParameter(id, &v);
        }
    }
    const long during = allocations.load() - before;
    EXPECT_EQ(during, 0);
}
