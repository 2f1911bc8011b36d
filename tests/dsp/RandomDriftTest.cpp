// Tests of the random clock drift: when it draws, how far it wanders, odd rates.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/RandomDrift.h"

// The first process call draws a target at once. Its countdown of 176400 to 440999 samples is 4 to
// 10 seconds at 44100 Hz.
TEST(RandomDrift, DrawsAtOnceThenEveryFourToTenSecondsAndStaysSmall)
{
    RandomDrift drift;
    drift.setup(44100.0);
    drift.process();
    EXPECT_GE(drift.samplesToNextTarget(), 176400);
    EXPECT_LT(drift.samplesToNextTarget(), 441000);

    int draws = 0;
    double previousTarget = drift.target();
    // 2,000,000 samples is about 45 seconds. With at most 10 seconds between draws, at least four
    // new targets must appear.
    for (int i = 0; i < 2'000'000; ++i) {
        const int32_t before = drift.samplesToNextTarget();
        const double d = drift.process();
        ASSERT_LE(std::fabs(d), 1e-4);
        // A countdown that grew since the last sample marks a new draw.
        if (drift.samplesToNextTarget() > before) {
            ++draws;
            EXPECT_EQ(before, 1) << "a new target only when the countdown runs out";
            EXPECT_GE(drift.samplesToNextTarget(), 176400);
            EXPECT_LT(drift.samplesToNextTarget(), 441000);
            EXPECT_NE(drift.target(), previousTarget);
            previousTarget = drift.target();
        }
        ASSERT_GE(drift.target(), -1e-4);
        ASSERT_LT(drift.target(), 1e-4);
    }
    EXPECT_GE(draws, 4);
}

TEST(RandomDrift, OddRatesCountAs44100)
{
    // Zero, rates below and above the accepted range, and NaN all fall back to 44100.
    for (double rate : {0.0, 22050.0, 900000.0, std::nan("")}) {
        RandomDrift drift;
        drift.setup(rate);
        EXPECT_EQ(drift.sampleRate(), 44100.0) << rate;
    }
}
