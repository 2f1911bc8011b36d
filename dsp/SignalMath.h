// Small numeric helpers shared by the signal blocks: denormal flushing, safe reads, biquads, splines.
#pragma once

#include <cmath>

namespace dspmath {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// Adding and subtracting a tiny constant turns a denormal state into an exact 0.
inline double flush(double value, double guard) { return (value + guard) - guard; }

// A non-finite sample from outside counts as silence, so it never reaches a recursive state.
inline double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

inline double nanToZero(double value) { return std::isnan(value) ? 0.0 : value; }

// tanh through exp, which is several times cheaper than the library's tanh (built on expm1).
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
    const double t = 1.0 - 2.0 / (std::exp(2.0 * a) + 1.0);
    return std::copysign(t, x);
}

// x^p for x >= 0 through exp and log, about twice as fast as the library's pow. Agrees with
// std::pow within 1e-13 relative for the exponents used here (0.3 to 1.31) and x up to 1e6.
inline double fastPow(double x, double p)
{
    if (!(x > 0.0))
        return x == 0.0 ? 0.0 : std::pow(x, p);
    return std::exp(p * std::log(x));
}

// x / tanh(x), with its limit 1 at x = 0 (the plain quotient is 0/0 there). Even in x.
inline double xOverTanh(double x)
{
    if (std::fabs(x) < 1e-6)
        return 1.0 + x * x / 3.0;
    return x / fastTanh(x);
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

// Catmull-Rom through p1 (x = 0) and p2 (x = 1), with p0 and p3 as outer neighbours.
inline double catmullRom(double p0, double p1, double p2, double p3, double x)
{
    return 0.5 * (2.0 * p1 + (p2 - p0) * x + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * x * x
                  + (3.0 * p1 - 3.0 * p2 + p3 - p0) * x * x * x);
}

} // namespace dspmath
