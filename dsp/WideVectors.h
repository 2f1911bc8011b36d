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
