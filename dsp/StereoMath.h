// The per-sample math of SignalMath.h on a left/right pair at once, with the same results.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dsp/SignalMath.h"

// Each function performs, lane by lane, exactly the operations of its scalar twin in the same order
// (IEEE add, multiply, divide and square root round the same in a vector register), so both lanes
// agree bit for bit with two scalar calls. Scalar branches become selects: both sides are computed
// and each lane keeps the one its scalar twin would take, so noise input costs no mispredictions.
// Arguments outside a fast path's range go lane by lane to the scalar twin, which is rare.
namespace stereomath {

using dspmath::Stereo;
using Mask = int64_t __attribute__((vector_size(16)));
using Bits = uint64_t __attribute__((vector_size(16)));

inline Stereo splat(double v)
{
    return Stereo{v, v};
}
inline Bits bitsOf(Stereo x)
{
    return std::bit_cast<Bits>(x);
}
inline Stereo fromBits(Bits b)
{
    return std::bit_cast<Stereo>(b);
}
inline Stereo select(Mask m, Stereo a, Stereo b)
{
    return m ? a : b;
}

// One instruction each, with the x86 operand order: (a < b ? a : b) and (a > b ? a : b), so a NaN in
// either operand gives b.
inline Stereo lesserOr(Stereo a, Stereo b)
{
#if defined(__SSE2__)
    return _mm_min_pd(a, b);
#else
    return select(a < b, a, b);
#endif
}

inline Stereo greaterOr(Stereo a, Stereo b)
{
#if defined(__SSE2__)
    return _mm_max_pd(a, b);
#else
    return select(a > b, a, b);
#endif
}

inline constexpr uint64_t kSignBit = 0x8000000000000000ull;
inline Stereo abs(Stereo x)
{
    return fromBits(bitsOf(x) & ~kSignBit);
}
// std::copysign(magnitude, sign) for a non-negative magnitude.
inline Stereo withSignOf(Stereo magnitude, Stereo sign)
{
    return fromBits(bitsOf(magnitude) | (bitsOf(sign) & kSignBit));
}

inline Stereo sqrt(Stereo x)
{
#if defined(__SSE2__)
    return _mm_sqrt_pd(x);
#else
    return Stereo{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}

// Truncation toward zero of values in int range (int(x) lane by lane), back as doubles.
inline Stereo truncateSmall(Stereo x)
{
#if defined(__SSE2__)
    return _mm_cvtepi32_pd(_mm_cvttpd_epi32(x));
#else
    return Stereo{double(int(x[0])), double(int(x[1]))};
#endif
}

// dspmath::fastExp without its range check: both lanes must lie in (-708, 709). 2^k is built from
// the rounding sum's low mantissa bits, which hold k, instead of a float-to-int conversion.
inline Stereo expInRange(Stereo x)
{
    constexpr double kLog2e = 1.4426950408889634;
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    constexpr double kRound = 6755399441055744.0;
    const Stereo rounded = x * kLog2e + kRound;
    const Stereo k = rounded - kRound;
    const Stereo r = (x - k * kLn2Hi) - k * kLn2Lo;
    const Bits scale = (bitsOf(rounded) << 52) + (uint64_t(1023) << 52);
    return dspmath::expPolynomial(r) * fromBits(scale);
}

inline Stereo fastExp(Stereo x)
{
    const Mask inRange = (x > -708.0) & (x < 709.0);
    if (!inRange[0] || !inRange[1])
        return Stereo{dspmath::fastExp(x[0]), dspmath::fastExp(x[1])};
    return expInRange(x);
}

inline Stereo fastLog(Stereo x)
{
    const Mask normal = (x >= 2.2250738585072014e-308) & (x <= 1.7976931348623157e308);
    if (!normal[0] || !normal[1])
        return Stereo{dspmath::fastLog(x[0]), dspmath::fastLog(x[1])};
    const Bits bits = bitsOf(x);
    // The biased exponent as a double, exactly: 2^52 + field - (2^52 + 1023).
    constexpr uint64_t kTwo52Bits = 0x4330000000000000ull;
    Stereo e = fromBits((bits >> 52) | kTwo52Bits) - (4503599627370496.0 + 1023.0);
    Stereo m = fromBits((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const Mask high = m > 1.4142135623730951;
    m = select(high, m * 0.5, m);
    e = select(high, e + 1.0, e);
    const Stereo s = (m - 1.0) / (m + 1.0);
    const Stereo p = dspmath::logPolynomial(s * s);
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    return e * kLn2Hi + (2.0 * s * p + e * kLn2Lo);
}

inline Stereo fastTanh(Stereo x)
{
    const Stereo a = abs(x);
    const Stereo x2 = x * x;
    const Stereo series = x * (1.0 - x2 * (1.0 / 3.0 - x2 * (2.0 / 15.0 - x2 * (17.0 / 315.0 - x2 * (62.0 / 2835.0)))));
    const Mask moderate = a < 20.0;
    // Lanes at 20 and beyond (or NaN) take the saturated value; their exponent is only kept in range.
    const Stereo e = expInRange(lesserOr(2.0 * a, splat(40.0)));
    const Stereo t = withSignOf(1.0 - 2.0 / (e + 1.0), x);
    const Stereo saturated = select(x != x, x, withSignOf(splat(1.0), x));
    return select(a < 0.05, series, select(moderate, t, saturated));
}

// Zero lanes give 0 as in the scalar twin; a negative or non-finite lane sends both to it.
inline Stereo fastPow(Stereo x, double p)
{
    const Mask positive = x > 0.0;
    const Mask usable = positive | (x == 0.0);
    if (!usable[0] || !usable[1])
        return Stereo{dspmath::fastPow(x[0], p), dspmath::fastPow(x[1], p)};
    return select(positive, fastExp(p * fastLog(select(positive, x, splat(1.0)))), splat(0.0));
}

inline Stereo xOverTanh(Stereo x)
{
    const Stereo a = abs(x);
    const Stereo x2 = x * x;
    const Stereo series = 1.0 + x2 * (1.0 / 3.0 - x2 * (1.0 / 45.0 - x2 * (2.0 / 945.0 - x2 * (1.0 / 4725.0))));
    const Mask moderate = a < 20.0;
    const Stereo e = expInRange(lesserOr(2.0 * a, splat(40.0)));
    const Stereo q = a * (e + 1.0) / (e - 1.0);
    return select(a < 0.05, series, select(moderate, q, a));
}

} // namespace stereomath
