// Tests of the filters in the loop: average detector, clock filter, all-pass and feedback hi-cut.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/AllPass.h"
#include "dsp/AverageDetector.h"
#include "dsp/ClockFilter.h"
#include "dsp/FeedbackHiCut.h"

namespace {

using dspmath::Stereo, dspmath::stereo;

// Peak output of a sine of `hz` after a second of settling.
template <typename Filter> double sineGain(Filter& filter, double hz, double rate)
{
    // Feeds the same sine to both channels for two seconds. Only the left peak of the second
    // second is kept, so the filter's start-up transient is not counted.
    double peak = 0.0;
    for (int i = 0; i < int(rate) * 2; ++i) {
        const double x = std::sin(dspmath::kTwoPi * hz * i / rate);
        const Stereo y = filter.process(stereo(x, x));
        if (i > int(rate))
            peak = std::max(peak, std::fabs(y[0]));
    }
    return peak;
}

} // namespace

// The window is 4 samples at 44100 Hz and doubles with the rate, up to 32 at 384 kHz. A constant 1
// averages to kScale. A single 2 averages to 2 × kScale / length and is gone one sample after the
// window fills.
TEST(AverageDetector, WindowGrowsWithTheRateAndGivesTheScaledMean)
{
    for (const auto& [rate, length] :
         {std::pair{44100, 4}, std::pair{96000, 8}, std::pair{192000, 16}, std::pair{384000, 32}}) {
        AverageDetector detector;
        detector.setup(rate);
        detector.reset();
        detector.beginBlock();
        Stereo mean{};
        for (int i = 0; i < length; ++i)
            mean = detector.process(1.0, i == 0 ? 2.0 : 0.0);
        EXPECT_NEAR(mean[0], AverageDetector::kScale, 1e-15) << rate;
        EXPECT_NEAR(mean[1], 2.0 * AverageDetector::kScale / length, 1e-15) << rate;
        mean = detector.process(1.0, 0.0); // the 2 leaves the window
        EXPECT_NEAR(mean[1], 0.0, 1e-15) << rate;
    }
}

TEST(ClockFilter, PassesLowFrequenciesCutsAboveItsCornerAndRestartsAfterOverflow)
{
    ClockFilter filter;
    filter.setCorner(ClockFilter::kCornerHz, 48000.0);
    // At the normal corner 100 Hz passes at unity gain within 1%.
    EXPECT_NEAR(sineGain(filter, 100.0, 48000.0), 1.0, 0.01);
    filter.setCorner(ClockFilter::kCornerX2Hz, 48000.0);
    // With the lower Delay X2 corner, 15 kHz is cut below 0.05.
    EXPECT_LT(sineGain(filter, 15000.0, 48000.0), 0.05);
    // An infinite input gives 0 on that channel. The next finite input gives a finite output, so
    // the state has restarted.
    const Stereo y = filter.process(stereo(INFINITY, 0.5));
    EXPECT_EQ(y[0], 0.0);
    EXPECT_TRUE(std::isfinite(filter.process(stereo(0.1, 0.1))[0]));
}

TEST(AllPass, KeepsTheLevelAtEveryFrequency)
{
    for (double hz : {50.0, 2800.0, 15000.0}) {
        AllPass allPass;
        allPass.setup(48000.0);
        // An all-pass must leave 50 Hz, 2.8 kHz and 15 kHz at unity within 1%.
        EXPECT_NEAR(sineGain(allPass, hz, 48000.0), 1.0, 0.01) << hz;
    }
}

TEST(FeedbackHiCut, OpenPassesUnchangedAndACornerCutsAboveIt)
{
    FeedbackHiCut open;
    open.setOpen();
    // An open hi-cut returns the sample unchanged.
    EXPECT_EQ(open.process(stereo(0.3, -0.2))[0], 0.3);
    FeedbackHiCut cut;
    // The corner is given in radians per second: 2π × 1000 for a 1 kHz corner.
    cut.setCorner(dspmath::kTwoPi * 1000.0, 48000.0);
    EXPECT_NEAR(sineGain(cut, 20.0, 48000.0), 1.0, 0.01);
    EXPECT_LT(sineGain(cut, 10000.0, 48000.0), 0.2);
}
