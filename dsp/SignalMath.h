// Small numeric helpers shared by the signal blocks: denormal flushing, safe reads, biquads, splines.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace dspmath {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// Adding and subtracting a tiny constant turns a denormal state into an exact 0. Most states use
// `denormalGuard`; some keep their own larger constant (1e-26 or 1e-25), fixed per state.
inline constexpr double denormalGuard = 1e-28;
inline double flush(double value, double guard)
{
    return (value + guard) - guard;
}

// A non-finite sample from outside counts as silence, so it never reaches a recursive state.
inline double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The Taylor polynomial of e^r to degree 12 in Estrin's form: independent pairs joined by r^2,
// r^4 and r^8, so its latency is 4 multiply-add steps instead of Horner's 12 (the per-sample loops
// wait on these chains). A template so the scalar and the left/right pair forms are the same code.
template <typename T> inline T expPolynomial(T r)
{
    const T r2 = r * r;
    const T r4 = r2 * r2;
    const T r8 = r4 * r4;
    const T p01 = 1.0 + r;
    const T p23 = 0.5 + r * (1.0 / 6.0);
    const T p45 = 1.0 / 24.0 + r * (1.0 / 120.0);
    const T p67 = 1.0 / 720.0 + r * (1.0 / 5040.0);
    const T p89 = 1.0 / 40320.0 + r * (1.0 / 362880.0);
    const T p1011 = 1.0 / 3628800.0 + r * (1.0 / 39916800.0);
    const T q0 = p01 + r2 * p23;
    const T q1 = p45 + r2 * p67;
    const T q2 = p89 + r2 * (p1011 + r2 * (1.0 / 479001600.0));
    return (q0 + r4 * q1) + r8 * q2;
}

// The atanh series sum of t^i / (2i + 1), i = 0..10, in Estrin's form (t = s^2).
template <typename T> inline T logPolynomial(T t)
{
    const T t2 = t * t;
    const T t4 = t2 * t2;
    const T t8 = t4 * t4;
    const T a0 = 1.0 + t * (1.0 / 3.0);
    const T a1 = 1.0 / 5.0 + t * (1.0 / 7.0);
    const T a2 = 1.0 / 9.0 + t * (1.0 / 11.0);
    const T a3 = 1.0 / 13.0 + t * (1.0 / 15.0);
    const T a4 = 1.0 / 17.0 + t * (1.0 / 19.0);
    const T b0 = a0 + t2 * a1;
    const T b1 = a2 + t2 * a3;
    const T b2 = a4 + t2 * (1.0 / 21.0);
    return (b0 + t4 * b1) + t8 * b2;
}

// exp without the library call: range reduction by ln 2, then the degree-12 Taylor polynomial on
// |r| <= ln2/2 (truncation below 2e-16). Agrees with std::exp within 1e-14 relative; arguments
// whose result would leave the normal range go to the library.
inline double fastExp(double x)
{
    if (!(x > -708.0 && x < 709.0))
        return std::exp(x);
    constexpr double kLog2e = 1.4426950408889634;
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    constexpr double kRound = 6755399441055744.0; // 1.5 * 2^52: the sum rounds to an integer
    const double k = (x * kLog2e + kRound) - kRound;
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    const int64_t exponent = int64_t(k) + 1023;
    return expPolynomial(r) * std::bit_cast<double>(uint64_t(exponent) << 52);
}

// Natural logarithm without the library call: x = m 2^e with m in [0.707, 1.414), then the atanh
// series in s = (m - 1) / (m + 1), |s| <= 0.1716, to s^21. Agrees with std::log within 1e-14
// relative (or 1e-16 absolute near x = 1); zero, negative, subnormal and non-finite arguments go
// to the library.
inline double fastLog(double x)
{
    if (!(x >= 2.2250738585072014e-308 && x <= 1.7976931348623157e308))
        return std::log(x);
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    int64_t e = int64_t(bits >> 52) - 1023;
    double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    if (m > 1.4142135623730951) {
        m *= 0.5;
        e += 1;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double p = logPolynomial(s * s);
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    const double de = double(e);
    return de * kLn2Hi + (2.0 * s * p + de * kLn2Lo);
}

// tanh through exp, several times cheaper than the library's tanh (built on expm1).
// Agrees with std::tanh within 1e-13 relative; small arguments take the odd series, which avoids
// the cancellation in 1 - 2 / (e^2x + 1).
inline double fastTanh(double x)
{
    const double a = std::fabs(x);
    if (a < 0.05) {
        const double x2 = x * x;
        return x * (1.0 - x2 * (1.0 / 3.0 - x2 * (2.0 / 15.0 - x2 * (17.0 / 315.0 - x2 * (62.0 / 2835.0)))));
    }
    if (!(a < 20.0))
        return std::isnan(x) ? x : std::copysign(1.0, x);
    const double t = 1.0 - 2.0 / (fastExp(2.0 * a) + 1.0);
    return std::copysign(t, x);
}

// sin without the library call for the LFO's phase range |x| <= pi (outside it, the library).
// Folds onto [0, pi/2] (sin(pi - a) = sin(a); pi - a is exact there and pi's low part restores the
// rest), then the odd Taylor series to x^21 (truncation below 2e-18). Agrees with std::sin within
// 3e-16 absolute.
inline double fastSin(double x)
{
    const double a = std::fabs(x);
    if (!(a <= kPi))
        return std::sin(x);
    constexpr double kPiLo = 1.2246467991473532e-16; // pi - kPi
    const double r = a > 0.5 * kPi ? (kPi - a) + kPiLo : a;
    const double r2 = r * r;
    double p = -1.0 / 51090942171709440000.0;
    p = p * r2 + 1.0 / 121645100408832000.0;
    p = p * r2 - 1.0 / 355687428096000.0;
    p = p * r2 + 1.0 / 1307674368000.0;
    p = p * r2 - 1.0 / 6227020800.0;
    p = p * r2 + 1.0 / 39916800.0;
    p = p * r2 - 1.0 / 362880.0;
    p = p * r2 + 1.0 / 5040.0;
    p = p * r2 - 1.0 / 120.0;
    p = p * r2 + 1.0 / 6.0;
    return std::copysign(r - r * r2 * p, x);
}

// x^p for x >= 0 through exp and log, several times faster than the library's pow. Agrees with
// std::pow within 1e-13 relative for the exponents used here (0.3 to 1.31) and x up to 1e6.
inline double fastPow(double x, double p)
{
    if (!(x > 0.0))
        return x == 0.0 ? 0.0 : std::pow(x, p);
    return fastExp(p * fastLog(x));
}

// x / tanh(x), with its limit 1 at x = 0 (the plain quotient is 0/0 there). Even in x. One
// division: |x| (e^2|x| + 1) / (e^2|x| - 1), and the even series near 0. Agrees with the plain
// quotient within 1e-13 relative.
inline double xOverTanh(double x)
{
    const double a = std::fabs(x);
    if (a < 0.05) {
        const double x2 = x * x;
        return 1.0 + x2 * (1.0 / 3.0 - x2 * (1.0 / 45.0 - x2 * (2.0 / 945.0 - x2 * (1.0 / 4725.0))));
    }
    if (!(a < 20.0))
        return a;
    const double e = fastExp(2.0 * a);
    return a * (e + 1.0) / (e - 1.0);
}

// One coefficient set of a biquad in direct form I, normalised by a0 (a0 is kept but unused).
struct BiquadCoefficients {
    double a0 = 1.0, a1 = 0.0, a2 = 0.0, b0 = 1.0, b1 = 0.0, b2 = 0.0;
};

// Two previous inputs and outputs of one channel.
struct BiquadHistory {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

inline double tickBiquad(const BiquadCoefficients& c, BiquadHistory& h, double x, double guard)
{
    double y = c.b0 * x + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
    y = flush(y, guard);
    h.x2 = h.x1;
    h.x1 = x;
    h.y2 = h.y1;
    h.y1 = y;
    return y;
}

// A left/right pair processed in one SSE register: the same operations in the same order as two
// scalar channels, so the results are identical, at half the instructions.
using Stereo = double __attribute__((vector_size(16)));

inline Stereo stereo(double left, double right)
{
    return Stereo{left, right};
}
inline Stereo flush(Stereo value, double guard)
{
    return (value + guard) - guard;
}

// Two previous inputs and outputs of both channels.
struct StereoBiquadHistory {
    Stereo x1{}, x2{}, y1{}, y2{};
};

// A coefficient set with each value in both lanes: the sample loop multiplies by it straight from
// memory instead of spreading a single value across the register first.
struct StereoBiquadCoefficients {
    Stereo a1{}, a2{}, b0{1.0, 1.0}, b1{}, b2{};
};

inline StereoBiquadCoefficients pairOf(const BiquadCoefficients& c)
{
    return {stereo(c.a1, c.a1), stereo(c.a2, c.a2), stereo(c.b0, c.b0), stereo(c.b1, c.b1), stereo(c.b2, c.b2)};
}

// One biquad step on both channels; the coefficients are per channel (stereo) or shared (scalar).
template <typename Coefficients>
inline Stereo tickBiquad(const Coefficients& c, StereoBiquadHistory& h, Stereo x, double guard)
{
    Stereo y = c.b0 * x + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
    y = (y + guard) - guard;
    h.x2 = h.x1;
    h.x1 = x;
    h.y2 = h.y1;
    h.y1 = y;
    return y;
}

// Resonant low-pass in the standard form: b0 = b2 = (1 - cos w)/2, b1 = 1 - cos w, all over a0.
inline BiquadCoefficients lowPass(double w, double q)
{
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    BiquadCoefficients c;
    c.a0 = 1.0 + alpha;
    c.b0 = (1.0 - cw) * 0.5 / c.a0;
    c.b1 = (1.0 - cw) / c.a0;
    c.b2 = c.b0;
    c.a1 = -2.0 * cw / c.a0;
    c.a2 = (1.0 - alpha) / c.a0;
    return c;
}

// Catmull-Rom through p1 (x = 0) and p2 (x = 1), with p0 and p3 as outer neighbours. T is double
// or a left/right pair (Stereo).
template <typename T> inline T catmullRom(T p0, T p1, T p2, T p3, double x)
{
    return 0.5 * (2.0 * p1 + (p2 - p0) * x + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * x * x +
                  (3.0 * p1 - 3.0 * p2 + p3 - p0) * x * x * x);
}

} // namespace dspmath
