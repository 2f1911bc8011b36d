// Tests of the DC blocker: DC removed, audio passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dsp/DcBlocker.h"

TEST(DcBlocker, RemovesDcAndPassesAudio)
{
    DcBlocker blocker;
    blocker.setup(48000.0);
    double l = 0.0, r = 0.0;
    // Four seconds of constant 0.5 on the left and a 1 kHz sine on the right. The left output must
    // settle to within 1e-3 of zero.
    for (int i = 0; i < 48000 * 4; ++i) {
        l = 0.5;
        r = std::sin(dspmath::kTwoPi * 1000.0 * i / 48000.0);
        const dspmath::Stereo y = blocker.process(dspmath::stereo(l, r));
        l = y[0];
        r = y[1];
    }
    EXPECT_NEAR(l, 0.0, 1e-3);
    double peak = 0.0;
    // Then 480 samples, ten periods of 1 kHz, whose peak must stay within 1% of full level.
    for (int i = 0; i < 480; ++i) {
        l = 0.0;
        r = std::sin(dspmath::kTwoPi * 1000.0 * i / 48000.0);
        const dspmath::Stereo y = blocker.process(dspmath::stereo(l, r));
        l = y[0];
        r = y[1];
        peak = std::max(peak, std::fabs(r));
    }
    EXPECT_NEAR(peak, 1.0, 1e-2);
}
