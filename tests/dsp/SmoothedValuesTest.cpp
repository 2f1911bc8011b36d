// Tests of the smoothed values: the 30 Hz glide, the feedback floor, and the bypassed step.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/SmoothedValues.h"

// A fresh set starts with mix at 0.5 and depth at 0, which the expected values imply. At 48 kHz,
// tau = lround(254.65) = 255 samples, and the 2e-3 tolerance absorbs that rounding.
TEST(SmoothedValues, GlideTowardTheirTargetsAt30Hertz)
{
    SmoothedValues smoothers;
    smoothers.setup(48000.0);
    SmoothedSet targets;
    targets.mix = 1.0;
    targets.depth = 0.8;
    targets.feedback = 0.5;
    SmoothedSet v = smoothers.values();
    // After 1 / (2 pi 30) seconds a one-pole has come 1 - 1/e of the way.
    const int tau = int(std::lround(48000.0 / (6.283185307179586 * 30.0)));
    for (int i = 0; i < tau; ++i)
        smoothers.step(v, targets, 1e-25);
    EXPECT_NEAR(v.mix, 0.5 + 0.5 * (1.0 - std::exp(-1.0)), 2e-3);
    EXPECT_NEAR(v.depth, 0.8 * (1.0 - std::exp(-1.0)), 2e-3);
    // A further second is well over a hundred time constants, so every value must sit within 1e-12
    // of its target.
    for (int i = 0; i < 48000; ++i)
        smoothers.step(v, targets, 1e-25);
    EXPECT_NEAR(v.mix, 1.0, 1e-12);
    EXPECT_NEAR(v.feedback, 0.5, 1e-12);
}

TEST(SmoothedValues, FeedbackBelowItsFloorIsZero)
{
    SmoothedValues smoothers;
    smoothers.setup(48000.0);
    SmoothedSet targets;
    targets.feedback = 0.0;
    SmoothedSet v;
    v.feedback = 2e-5;
    // A single step from 2e-5 toward 0 must still leave a positive value.
    smoothers.step(v, targets, 1e-25);
    EXPECT_GT(v.feedback, 0.0);
    // The loop stops once feedback is at or below 1e-5, so the check below requires that the step
    // reaching it produced exactly zero.
    for (int i = 0; i < 1000 && v.feedback > 1e-5; ++i)
        smoothers.step(v, targets, 1e-25);
    EXPECT_EQ(v.feedback, 0.0) << "snapped to 0 on crossing the floor, not decaying on";
}

TEST(SmoothedValues, BypassedBlocksJumpTheWetPathAndStepTheRestOnce)
{
    SmoothedValues smoothers;
    smoothers.setup(48000.0);
    SmoothedSet targets;
    targets.inputGain = 2.0;
    targets.outputGain = 3.0;
    targets.bypass = 1.0;
    // The expected values imply that inputGain and bypass jump straight to their targets, while
    // outputGain moves one smoothing step from its start of 1.
    smoothers.stepBypassed(targets);
    EXPECT_EQ(smoothers.values().inputGain, 2.0);
    EXPECT_EQ(smoothers.values().bypass, 1.0);
    EXPECT_GT(smoothers.values().outputGain, 1.0);
    EXPECT_LT(smoothers.values().outputGain, 1.1) << "one step, not a jump";
    // jumpTo then lands every value on its target exactly.
    smoothers.jumpTo(targets);
    EXPECT_EQ(smoothers.values().outputGain, 3.0);
}
