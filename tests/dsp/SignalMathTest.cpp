// Tests of the shared math: the knee quotient, the spline, the fast functions against the library.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/SignalMath.h"

// The quotient is checked at its removable point, zero, where 1 is required exactly. Away from
// zero it must stay within 1e-13 relative error of x / tanh(x) across ±25.
TEST(FastMath, KneeQuotientHasItsLimitAtZero)
{
    EXPECT_EQ(dspmath::xOverTanh(0.0), 1.0);
    EXPECT_NEAR(dspmath::xOverTanh(1e-9), 1.0, 1e-15);
    for (double x = -25.0; x <= 25.0; x += 0.00731) {
        // The reference quotient would be 0/0 at an exact zero, so that point is left out.
        if (x != 0.0) {
            const double plain = x / std::tanh(x);
            EXPECT_NEAR(dspmath::xOverTanh(x), plain, 1e-13 * plain) << x;
        }
    }
}

TEST(CatmullRom, HitsItsInnerPointsAndReproducesARamp)
{
    // With fraction 0 and 1 the spline must return its second and third points exactly, whatever
    // the outer two are.
    EXPECT_EQ(dspmath::catmullRom(3.0, -1.0, 2.0, 8.0, 0.0), -1.0);
    EXPECT_EQ(dspmath::catmullRom(3.0, -1.0, 2.0, 8.0, 1.0), 2.0);
    // Points on a straight line must be reproduced as that line.
    for (double x : {0.0, 0.25, 0.5, 0.9})
        EXPECT_NEAR(dspmath::catmullRom(1.0, 2.0, 3.0, 4.0, x), 2.0 + x, 1e-15);
}

TEST(FastMath, AgreesWithTheLibraryFunctions)
{
    // Stated error: 1e-13 relative (plus 1e-300 absolute near zero).
    for (double x = -30.0; x <= 30.0; x += 0.0137) {
        // The scaled copies of the sweep reach arguments as small as about 1e-8, testing the
        // region where tanh(v) is about v.
        for (double v : {x, x * 1e-3, x * 1e-6}) {
            EXPECT_NEAR(dspmath::fastTanh(v), std::tanh(v), 1e-13 * std::fabs(std::tanh(v)) + 1e-300) << v;
        }
    }
    EXPECT_TRUE(std::isnan(dspmath::fastTanh(std::nan(""))));
    // Negative infinity must saturate to exactly -1, and NaN must pass through.
    EXPECT_EQ(dspmath::fastTanh(-INFINITY), -1.0);
    for (double p : {0.3, 0.387379, 1.303692}) {
        for (double x : {0.0, 1e-300, 1e-9, 0.01, 0.5, 0.999, 1.0, 3.7, 1e6}) {
            // Zero must come out exactly zero, since its allowed error is 1e-13 * 0.
            EXPECT_NEAR(dspmath::fastPow(x, p), std::pow(x, p), 1e-13 * std::pow(x, p)) << x << "^" << p;
        }
    }
}

TEST(FastMath, ExpAndLogAgreeWithTheLibrary)
{
    // The range stops short of exp's overflow. At the low end the reference is subnormal, where
    // the relative tolerance collapses to zero.
    for (double x = -745.0; x <= 710.0; x += 0.731) {
        for (double v : {x, x * 1e-4, x * 1e-9}) {
            const double reference = std::exp(v);
            EXPECT_NEAR(dspmath::fastExp(v), reference, 1e-14 * reference) << v;
        }
    }
    EXPECT_TRUE(std::isnan(dspmath::fastExp(std::nan(""))));
    EXPECT_EQ(dspmath::fastExp(-INFINITY), 0.0);
    for (double x = 1e-300; x < 1e300; x *= 1.37) {
        // For v = 1 + x * 1e-300, v stays between 1 and 2. The 1e-16 absolute term covers the
        // logarithm near zero.
        for (double v : {x, 1.0 + x * 1e-300, 1.0 - 1e-9}) {
            const double reference = std::log(v);
            EXPECT_NEAR(dspmath::fastLog(v), reference, 1e-14 * std::fabs(reference) + 1e-16) << v;
        }
    }
    // These cases need exact results, not near ones.
    EXPECT_EQ(dspmath::fastLog(1.0), 0.0);
    EXPECT_EQ(dspmath::fastLog(0.0), -INFINITY);
    EXPECT_TRUE(std::isnan(dspmath::fastLog(-1.0)));
}

TEST(FastMath, SinAgreesWithTheLibraryOverTheLfoPhaseRange)
{
    // Stated error: 3e-16 absolute on |x| <= pi; beyond, the library's own value.
    for (double x = -dspmath::kPi; x <= dspmath::kPi; x += 0.000731)
        EXPECT_NEAR(dspmath::fastSin(x), std::sin(x), 3e-16) << x;
    for (double x : {dspmath::kPi, -dspmath::kPi, 0.5 * dspmath::kPi, 1e-300, 0.0})
        EXPECT_NEAR(dspmath::fastSin(x), std::sin(x), 3e-16) << x;
    // The sign of -0.0 must survive.
    EXPECT_TRUE(std::signbit(dspmath::fastSin(-0.0)));
    // Outside ±pi the result must equal std::sin bit for bit under EXPECT_EQ.
    for (double x : {4.0, -7.5, 1e6})
        EXPECT_EQ(dspmath::fastSin(x), std::sin(x)) << x;
    EXPECT_TRUE(std::isnan(dspmath::fastSin(std::nan(""))));
}
