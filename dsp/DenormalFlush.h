// Flush-to-zero and denormals-are-zero for the duration of a processing call, restored afterwards.
#pragma once

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

// Recursive filter states keep their flushing constants as well; this covers the states that have
// none (the band limiter's peak hold) and every intermediate product.
class ScopedDenormalFlush {
public:
#if defined(__SSE__) || defined(__x86_64__)
    // MXCSR bits: FTZ (0x8000) and DAZ (0x0040).
    ScopedDenormalFlush() : saved(_mm_getcsr())
    {
        _mm_setcsr(saved | 0x8040u);
    }
    ~ScopedDenormalFlush()
    {
        _mm_setcsr(saved);
    }

private:
    unsigned int saved;
#else
    ScopedDenormalFlush() = default;
#endif

public:
    ScopedDenormalFlush(const ScopedDenormalFlush&) = delete;
    ScopedDenormalFlush& operator=(const ScopedDenormalFlush&) = delete;
};
