// Tests of the envelope follower: where it settles rising and falling.
#include <gtest/gtest.h>

#include "dsp/EnvelopeFollower.h"

TEST(EnvelopeFollower, SettlesWhereThePeakDetectorSettlesRisingAndFalling)
{
    EnvelopeFollower follower;
    // The peak detector decays by the release coefficient before it attacks, so a constant input x
    // holds it at x * a / (a + r - a r); both low-passes have unity gain at DC.
    const double a = follower.attackCoefficient(), r = follower.releaseCoefficient();
    const double hold = a / (a + r - a * r);
    double y = 0.0;
    for (int i = 0; i < 5 * 44100; ++i)
        y = follower.process(0.8);
    EXPECT_NEAR(y, 0.8 * hold, 1e-3);
    for (int i = 0; i < 10 * 44100; ++i)
        y = follower.process(0.1);
    EXPECT_NEAR(y, 0.1 * hold, 1e-3);
}
