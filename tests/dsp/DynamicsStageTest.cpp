// Tests of the level stages: against the plain reference, disabled, at rest and loud, saturation, knee.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "dsp/DynamicsStage.h"
#include "tests/dsp/ReferenceDynamicsStage.h"
#include "tests/dsp/ScalarForms.h"

namespace {

using dspmath::Stereo, dspmath::stereo;

// Quiet, loud and silent stretches of noise, so the knee, attack and release all take part.
double stretchesOfNoise(int i, uint32_t& seed)
{
    // A 32-bit linear congruential step that wraps modulo 2^32. Read as signed and divided by
    // 2^31, it gives noise in −1 to 1.
    seed = seed * 1664525u + 1013904223u;
    // Stretches of 3000 samples cycle through levels 0.05, 4.0 and 0. For example, samples 3000 to
    // 5999 are at level 4.0.
    const double level = (i / 3000) % 3 == 0 ? 0.05 : ((i / 3000) % 3 == 1 ? 4.0 : 0.0);
    return level * (double(int32_t(seed)) / 2147483648.0);
}

DynamicsStage stageAt(double rate, double driveSetting, double enable = 1.0)
{
    DynamicsStage stage;
    stage.setup(rate);
    // The first two fields are the enable value and the drive setting.
    stage.configure({enable, driveSetting, 0.5, 0.5, 0.88});
    stage.reset(); // the smoothers start settled
    return stage;
}

// The three limiter steps, always called in this order. The gain returned in the middle step is
// not used here.
Stereo limit(DynamicsStage& stage, Stereo x)
{
    stage.beginLimiter(x);
    stage.limiterGain();
    return stage.finishLimiter();
}

Stereo bandLimit(DynamicsStage& stage, Stereo x)
{
    stage.prepareBandGain();
    return stage.applyBandGain(x);
}

// Compares bit patterns, so −0.0 differs from 0.0 and a NaN matches a NaN with the same bits,
// which == would never allow.
#define EXPECT_SAME(a, b)                                                                                              \
    EXPECT_EQ(std::bit_cast<uint64_t>(double(a)), std::bit_cast<uint64_t>(double(b))) << (a) << " vs " << (b)

} // namespace

TEST(DynamicsStage, LimiterMatchesThePlainReference)
{
    DynamicsStage stage = stageAt(48000.0, 0.06);
    ReferenceDynamicsStage reference(48000.0, 0.06);
    uint32_t seed = 7;
    for (int i = 0; i < 20000; ++i) {
        const double x = stretchesOfNoise(i, seed);
        double l = x, r = -0.5 * x;
        reference.processLimiter(l, r);
        const Stereo y = limit(stage, stereo(x, -0.5 * x));
        EXPECT_SAME(y[0], l);
        EXPECT_SAME(y[1], r);
        EXPECT_SAME(stage.meter()[0], reference.meters[0]);
        EXPECT_SAME(stage.meter()[1], reference.meters[1]);
        // Stops at the first failing sample, naming it, instead of reporting thousands of
        // failures.
        if (::testing::Test::HasFailure())
            FAIL() << "sample " << i;
    }
    EXPECT_LT(stage.meter()[0], 1.0); // the loud stretch was limited
}

TEST(DynamicsStage, BandLimiterMatchesThePlainReference)
{
    DynamicsStage stage = stageAt(48000.0, 0.5);
    ReferenceDynamicsStage reference(48000.0, 0.5);
    uint32_t seed = 11;
    for (int i = 0; i < 20000; ++i) {
        const double x = stretchesOfNoise(i, seed);
        double l = x, r = 0.3 * x;
        reference.processBandLimiter(l, r);
        const Stereo y = bandLimit(stage, stereo(x, 0.3 * x));
        EXPECT_SAME(y[0], l);
        EXPECT_SAME(y[1], r);
        EXPECT_SAME(stage.meter()[1], reference.meters[1]);
        if (::testing::Test::HasFailure())
            FAIL() << "sample " << i;
    }
    EXPECT_LT(stage.bandGain()[0], 0.9); // the loud stretch was limited
}

TEST(DynamicsStage, DisabledStagesPassSamplesUnchanged)
{
    // Band 0 runs the limiter, band 1 the band limiter, both with the enable value at 0.
    for (int band = 0; band < 2; ++band) {
        for (double x : {0.0, 0.5, -3.0, 12.0}) {
            DynamicsStage stage = stageAt(44100.0, 0.0, 0.0);
            for (int i = 0; i < 100; ++i) {
                // The limiter passes its saturated input; the band limiter its input.
                const Stereo in = stereo(x, -x);
                const Stereo expected = band ? in : dynamics::saturate(in);
                const Stereo y = band ? bandLimit(stage, in) : limit(stage, in);
                ASSERT_EQ(y[0], expected[0]);
                ASSERT_EQ(y[1], expected[1]);
            }
        }
    }
}

TEST(DynamicsStage, LimiterRestsAtUnityGainOnSilenceAndReducesLoudInput)
{
    // Drive 1.0, and three seconds of silence first. After that the meter must rest at unity, and
    // a 0.01 input must come out as its saturation alone.
    DynamicsStage stage = stageAt(44100.0, 1.0);
    for (int i = 0; i < 3 * 44100; ++i)
        limit(stage, stereo(0.0, 0.0));
    EXPECT_NEAR(stage.meter()[0], 1.0, 1e-3);
    EXPECT_NEAR(limit(stage, stereo(0.01, 0.01))[0], dynamics::saturate(stereo(0.01, 0.01))[0], 1e-4);

    Stereo y{};
    // A full second at 4.0 must pull the output below 90% of the saturated level.
    for (int i = 0; i < 44100; ++i)
        y = limit(stage, stereo(4.0, 4.0));
    EXPECT_LT(y[0], dynamics::saturate(stereo(4.0, 4.0))[0] * 0.9);
    EXPECT_LT(stage.meter()[0], 0.9);
    EXPECT_TRUE(std::isfinite(y[0]));
}

TEST(DynamicsStage, SaturationIsNearUnityForSmallSignalsAndBoundedForLargeOnes)
{
    Stereo y = dynamics::saturate(stereo(0.01, -0.01));
    // 0.125 * 1.4 * 2.1 * 0.3377 * 8 = 0.99284 for small inputs.
    EXPECT_NEAR(y[0], 0.01 * 0.125 * 1.4 * 2.1 * 0.3377 * 8.0, 1e-7);
    EXPECT_NEAR(y[1], -y[0], 1e-15);
    y = dynamics::saturate(stereo(1e6, -1e6));
    // Large inputs meet a ceiling: (2.1 − 19.4481 × 0.0625) × 0.3377 × 8 ≈ 2.3895.
    EXPECT_NEAR(y[0], (2.1 - std::pow(2.1, 4) * 0.0625) * 0.3377 * 8.0, 1e-9);
    EXPECT_NEAR(y[1], -y[0], 1e-12);
}

TEST(DynamicsStage, PairCurvesMatchTheScalarForms)
{
    // Signed zeros, a subnormal, values clustered at 1.2 and 20, infinity and NaN, where the pair
    // form and the scalar form could part.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e-310,
                                  1.2,
                                  1.201,
                                  1.2011,
                                  -1.3,
                                  19.99999,
                                  20.0,
                                  25.0,
                                  1e300,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // Steps of 0.0731 add about 820 values across −30 to 30.
    for (double x = -30.0; x <= 30.0; x += 0.0731)
        values.push_back(x);
    for (double x : values) {
        // Each curve is checked on one channel while the other is held at 0.5.
        const Stereo s = dynamics::saturate(stereo(x, 0.5));
        const Stereo k = dynamics::knee(stereo(0.5, x));
        EXPECT_SAME(s[0], scalar::saturate(x));
        EXPECT_SAME(k[1], scalar::knee(x));
    }
}

TEST(DynamicsStage, KneeFloorMatchesTheKneeCurveAtItsStart)
{
    // x / tanh x is about 1 + x²/3, so the floor is about 1.2010003. The expected value at 1.2011
    // uses 0.0011, that is 1.2011 − 1.2. So the floor's 0.001 matches the curve at input 1.201,
    // and knee(0) must equal it exactly.
    EXPECT_NEAR(dynamics::kKneeFloor, 0.001 / std::tanh(0.001) + 0.201, 1e-15);
    EXPECT_EQ(scalar::knee(0.0), dynamics::kKneeFloor);
    EXPECT_NEAR(scalar::knee(1.2011), 0.0011 / std::tanh(0.0011) + 0.201, 1e-15);
}
