// Replaces every form of global operator new/delete in the test binary that links it, counting
// allocations (ASan intercepts malloc itself, so the count is taken at operator new).
#include "tests/support/CountingNewDelete.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

void* countedAllocate(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* countedAllocateOrThrow(std::size_t size)
{
    if (void* p = countedAllocate(size))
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

long Kelvorn::Testing::allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

// GCC pairs an inlined replacement delete's free() with the new-expression and warns; the pair is
// malloc/free underneath, so the warning does not apply here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    return countedAllocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return countedAllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t align)
{
    return countedAllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align)
{
    return countedAllocateAligned(size, align);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
