// The engines' second form: the same code compiled for AVX2, chosen at run time by the processor.
#pragma once

// AVX2's three-operand encodings need about a fifth fewer instructions per sample than the SSE2
// baseline. FMA is not part of the target, so no multiply-add is fused and every result is bit
// for bit the baseline's (the reference renders check both forms).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VT_WIDE_VECTORS __attribute__((target("avx2")))
// The init makes the check safe even from static constructors, before main.
inline bool processorHasWideVectors()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
#define VT_WIDE_VECTORS
inline bool processorHasWideVectors()
{
    return false;
}
#endif

// Runs `loop` in the AVX2 form where `wide` is set (see processorHasWideVectors), else in the
// baseline form. `loop` must be always_inline down to its sample loop, so that each form holds a
// whole copy of the loop compiled for its own instruction set.
template <typename Loop> VT_WIDE_VECTORS void runWideForm(const Loop& loop)
{
    loop();
}

template <typename Loop> inline void runInBestForm(bool wide, const Loop& loop)
{
    if (wide)
        runWideForm(loop);
    else
        loop();
}
