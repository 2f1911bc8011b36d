// Tests of the level stages and of the shared math: knee, saturation, limiters, spline, fast functions.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/DynamicsStage.h"
#include "dsp/SignalMath.h"

// Both limiters are checked: band 0 runs processLimiter and band 1 runs processBandLimiter, each
// on a fresh stage with enable 0 and a high drive of 20. ASSERT_EQ needs exact equality, so any
// gain the disabled path applies that is not exactly 1 fails here.
TEST(DynamicsStage, DisabledLimitersPassSamplesUnchanged)
{
    for (int band = 0; band < 2; ++band) {
        DynamicsStage stage;
        stage.enable = 0.0;
        stage.drive = 20.0;
        // reset is called after the fields are set, so the state it settles into is the one with
        // enable = 0, and the very first processed sample is already checked.
        stage.reset(); // the enable smoother starts settled
        // The set runs from silence to 12, far above full scale. The right lane gets -x, so a sign
        // error or a swap between lanes also fails.
        for (double x : {0.0, 0.5, -3.0, 12.0}) {
            // Each value runs for 100 samples in a row, which catches a gain that drifts over time
            // as well as one that is wrong on the first sample.
            for (int i = 0; i < 100; ++i) {
                double l = x, r = -x;
                band ? stage.processBandLimiter(&l, &r) : stage.processLimiter(&l, &r);
                ASSERT_EQ(l, x);
                ASSERT_EQ(r, -x);
            }
        }
    }
}

// Three seconds of silence at 44100 Hz (132300 samples) must leave the left meter within 1e-3 of
// unity gain.
TEST(DynamicsStage, LimiterRestsAtUnityGainOnSilenceAndReducesLoudInput)
{
    DynamicsStage stage;
    double l = 0.0, r = 0.0;
    for (int i = 0; i < 3 * 44100; ++i) {
        l = r = 0.0;
        stage.processLimiter(&l, &r);
    }
    EXPECT_NEAR(stage.meterL, 1.0, 1e-3);
    // A quiet 0.01 sample right after the silence must come through within 1e-4, that is 1 % of
    // its value.
    l = r = 0.01;
    stage.processLimiter(&l, &r);
    EXPECT_NEAR(l, 0.01, 1e-4);

    // One second of a constant 4.0 on both lanes must end with the output below 3.6 and the meter
    // below 0.9.
    for (int i = 0; i < 44100; ++i) {
        l = r = 4.0;
        stage.processLimiter(&l, &r);
    }
    EXPECT_LT(l, 4.0 * 0.9);
    EXPECT_LT(stage.meterL, 0.9);
    EXPECT_TRUE(std::isfinite(l));
}

TEST(DynamicsStage, SaturationIsNearUnityForSmallSignalsAndBoundedForLargeOnes)
{
    DynamicsStage stage;
    // At 0.01 the curve is still linear: u = 0.00175, tanh(u^4) is about u^4, and its fourth root
    // gives back |u|. The -y^4/16 term is near 1e-11, far inside the 1e-7 tolerance.
    double l = 0.01, r = -0.01;
    stage.processSaturation(&l, &r);
    // 0.125 * 1.4 * 2.1 * 0.3377 * 8 = 0.99284 for small inputs.
    EXPECT_NEAR(l, 0.01 * 0.125 * 1.4 * 2.1 * 0.3377 * 8.0, 1e-7);
    // The curve is odd, so the negated input must give the exactly negated output.
    EXPECT_NEAR(r, -l, 1e-15);
    // At 1e6, tanh is 1, so y = 2.1 and z = 2.1 - 19.4481 / 16 = 0.88449. Scaled by 0.3377 * 8,
    // that is about 2.3895, the ceiling for any large input.
    l = 1e6, r = -1e6;
    stage.processSaturation(&l, &r);
    EXPECT_NEAR(l, (2.1 - std::pow(2.1, 4) * 0.0625) * 0.3377 * 8.0, 1e-9);
    EXPECT_NEAR(r, -l, 1e-12);
}

TEST(DynamicsStage, KneeQuotientHasItsLimitAtZero)
{
    // At zero the plain quotient x / tanh(x) is 0/0, so the function must return its limit of
    // exactly 1.
    EXPECT_EQ(dspmath::xOverTanh(0.0), 1.0);
    EXPECT_NEAR(dspmath::xOverTanh(1e-9), 1.0, 1e-15);
    for (double x = -25.0; x <= 25.0; x += 0.00731) {
        // The accumulated step rarely lands on exactly zero, but if it does, the reference
        // quotient would be NaN, so that point is skipped.
        if (x != 0.0) {
            const double plain = x / std::tanh(x);
            EXPECT_NEAR(dspmath::xOverTanh(x), plain, 1e-13 * plain) << x;
        }
    }
}

TEST(CatmullRom, HitsItsInnerPointsAndReproducesARamp)
{
    // The fifth argument is the fraction between the second and third points: 0 must give the
    // second point exactly and 1 the third.
    EXPECT_EQ(dspmath::catmullRom(3.0, -1.0, 2.0, 8.0, 0.0), -1.0);
    EXPECT_EQ(dspmath::catmullRom(3.0, -1.0, 2.0, 8.0, 1.0), 2.0);
    // Four evenly spaced points 1, 2, 3, 4 lie on a straight line, and the spline must follow it
    // as 2 + x.
    for (double x : {0.0, 0.25, 0.5, 0.9})
        EXPECT_NEAR(dspmath::catmullRom(1.0, 2.0, 3.0, 4.0, x), 2.0 + x, 1e-15);
}

TEST(FastMath, AgreesWithTheLibraryFunctions)
{
    // Stated error: 1e-13 relative (plus 1e-300 absolute near zero).
    for (double x = -30.0; x <= 30.0; x += 0.0137) {
        // Scaling the sweep by 1e-3 and 1e-6 probes small arguments, where tanh is close to x and
        // a relative error shows most.
        for (double v : {x, x * 1e-3, x * 1e-6}) {
            EXPECT_NEAR(dspmath::fastTanh(v), std::tanh(v), 1e-13 * std::fabs(std::tanh(v)) + 1e-300) << v;
        }
    }
    EXPECT_TRUE(std::isnan(dspmath::fastTanh(std::nan(""))));
    EXPECT_EQ(dspmath::fastTanh(-INFINITY), -1.0);
    for (double p : {0.3, 0.387379, 1.303692}) {
        // At x = 0 the allowed error 1e-13 * 0 is zero, so fastPow must return exactly 0 there.
        // The tiny and huge bases test both ends of the range.
        for (double x : {0.0, 1e-300, 1e-9, 0.01, 0.5, 0.999, 1.0, 3.7, 1e6}) {
            EXPECT_NEAR(dspmath::fastPow(x, p), std::pow(x, p), 1e-13 * std::pow(x, p)) << x << "^" << p;
        }
    }
}

TEST(DynamicsStage, KneeFloorMatchesTheKneeCurveAtItsStart)
{
    // The floor equals the knee curve at level 1.201 (x = 0.001), so the knee has no jump where it
    // leaves the floor.
    EXPECT_NEAR(dynamics::kKneeFloor, 0.001 / std::tanh(0.001) + 0.201, 1e-15);
    EXPECT_EQ(dynamics::knee(0.0), dynamics::kKneeFloor);
    // 1.2011 is just past the 1.201 threshold, so it takes the curve branch, with x about 0.0011.
    EXPECT_NEAR(dynamics::knee(1.2011), 0.0011 / std::tanh(0.0011) + 0.201, 1e-15);
}

TEST(FastMath, ExpAndLogAgreeWithTheLibrary)
{
    // The sweep runs from near the subnormal end of exp's range up to just below overflow. Where
    // the reference is subnormal, 1e-14 * reference rounds to zero, so the fast form must match it
    // exactly.
    for (double x = -745.0; x <= 710.0; x += 0.731) {
        for (double v : {x, x * 1e-4, x * 1e-9}) {
            const double reference = std::exp(v);
            EXPECT_NEAR(dspmath::fastExp(v), reference, 1e-14 * reference) << v;
        }
    }
    EXPECT_TRUE(std::isnan(dspmath::fastExp(std::nan(""))));
    EXPECT_EQ(dspmath::fastExp(-INFINITY), 0.0);
    for (double x = 1e-300; x < 1e300; x *= 1.37) {
        // 1 + x * 1e-300 runs from 1 up to 2 as x grows, and 1 - 1e-9 gives a logarithm near
        // -1e-9. Close to 1 the 1e-16 absolute term carries the tolerance.
        for (double v : {x, 1.0 + x * 1e-300, 1.0 - 1e-9}) {
            const double reference = std::log(v);
            EXPECT_NEAR(dspmath::fastLog(v), reference, 1e-14 * std::fabs(reference) + 1e-16) << v;
        }
    }
    // These three must be exact: log of 1 is 0, of 0 is minus infinity, and of a negative number
    // is NaN.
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
    // A negative zero must come back with its sign bit set, which EXPECT_NEAR cannot see.
    EXPECT_TRUE(std::signbit(dspmath::fastSin(-0.0)));
    for (double x : {4.0, -7.5, 1e6})
        EXPECT_EQ(dspmath::fastSin(x), std::sin(x)) << x;
    EXPECT_TRUE(std::isnan(dspmath::fastSin(std::nan(""))));
}
