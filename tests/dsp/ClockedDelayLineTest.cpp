// Tests of the delay memory: lengths, in-place clearing, and the four directions on a ramp.
#include <gtest/gtest.h>

#include <vector>

#include "dsp/ClockedDelayLine.h"

namespace {

// Writes the ramp 1, 2, 3, ... one value per tick and returns what each tick read.
std::vector<double> runRamp(int32_t mode, int32_t delay, int ticks)
{
    ClockedDelayLine line;
    line.setup(44100.0);
    line.setDirection(mode);
    // Away from the wrap point: a read position that starts below 0 gets the full length added
    // while upward steps wrap one earlier, which makes the delay one tick shorter there.
    line.writeIndex = 1000;
    line.setDelay(delay);
    std::vector<double> reads;
    for (int n = 1; n <= ticks; ++n) {
        line.tick(n, -n, 1.0, false);
        EXPECT_EQ(line.lastReadR, -line.lastReadL);
        reads.push_back(line.lastReadL);
    }
    return reads;
}

} // namespace

TEST(ClockedDelayLine, HoldsNinePointSixSecondsPlusOneSample)
{
    ClockedDelayLine line;
    line.setup(44100.0);
    EXPECT_EQ(line.length, 423361);
    EXPECT_EQ(line.wrap, 423360);
    line.setup(384000.0);
    EXPECT_EQ(line.length, 3686401);
}

TEST(ClockedDelayLine, ReallocatesOnlyWhenTheLengthChanges)
{
    ClockedDelayLine line;
    line.setup(48000.0);
    line.tick(1.0, 1.0, 1.0, false);
    const double* before = line.left.data();
    line.setup(48000.0);
    EXPECT_EQ(line.left.data(), before);
    line.clear();
    EXPECT_EQ(line.left.data(), before);
    line.setup(96000.0);
    EXPECT_EQ(line.left.size(), std::size_t(line.length));
}

TEST(ClockedDelayLine, ForwardAndBackwardBothDelayByTheDelayInTicks)
{
    for (int32_t mode : {kForward, kBackward}) {
        const std::vector<double> reads = runRamp(mode, 10, 40);
        for (int n = 1; n <= 40; ++n)
            EXPECT_EQ(reads[size_t(n - 1)], n > 10 ? n - 10 : 0.0) << "mode " << mode << " tick " << n;
    }
}

TEST(ClockedDelayLine, ReversePlaysStretchesBackwardsAndKeepsUp)
{
    const int32_t delay = 10, half = 5;
    const std::vector<double> reads = runRamp(kReverse, delay, 400);
    // After the first stretch: four steps down by one, then a jump of delay - 1 ahead.
    int down = 0, jumps = 0;
    for (size_t i = 40; i < reads.size(); ++i) {
        const double step = reads[i] - reads[i - 1];
        if (step == -1.0)
            ++down;
        else if (step == delay - 1.0)
            ++jumps;
        else
            ADD_FAILURE() << "unexpected step " << step << " at " << i;
        EXPECT_LE(reads[i], double(i + 1));
        EXPECT_GE(reads[i], double(i + 1) - 3 * delay);
    }
    EXPECT_EQ(down, (half - 1) * jumps);
}

TEST(ClockedDelayLine, BounceAlternatesDirectionsWithinRecentHistory)
{
    const int32_t delay = 12;
    const std::vector<double> reads = runRamp(kBounce, delay, 600);
    int up = 0, down = 0;
    for (size_t i = 100; i < reads.size(); ++i) {
        const double step = reads[i] - reads[i - 1];
        up += step == 1.0;
        down += step == -1.0;
        EXPECT_LE(reads[i], double(i + 1));
        EXPECT_GE(reads[i], double(i + 1) - 3 * delay);
    }
    EXPECT_GT(up, 100);
    EXPECT_GT(down, 100);
}

TEST(ClockedDelayLine, FrozenLineRecirculatesWhatItHolds)
{
    ClockedDelayLine line;
    line.setup(44100.0);
    line.writeIndex = 1000;
    line.setDelay(4);
    for (int n = 1; n <= 4; ++n)
        line.tick(n, n, 1.0, false);
    std::vector<double> reads;
    for (int n = 0; n < 12; ++n) {
        line.tick(100.0, 100.0, 1.0, true); // fade 1 while held: the new input is not written
        reads.push_back(line.lastReadL);
    }
    EXPECT_EQ(reads, (std::vector<double>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
}

// A cleared line reads as silence everywhere at once, although it is zeroed a few chunks at a time.
TEST(ClockedDelayLine, ClearedLineReadsSilenceWhileItIsZeroedChunkByChunk)
{
    ClockedDelayLine line;
    line.setup(44100.0);
    line.writeIndex = 10000; // away from the wrap point, as in runRamp
    line.setDelay(5000);     // beyond a chunk: the first reads come from stale memory
    for (int n = 0; n < 20000; ++n)
        line.tick(1.0, -1.0, 1.0, false);
    line.clear();
    EXPECT_TRUE(line.hasStaleChunks());
    for (int n = 1; n <= 9000; ++n) {
        line.tick(n, -n, 1.0, false);
        ASSERT_EQ(line.lastReadL, n > 5000 ? n - 5000 : 0.0) << "tick " << n;
        ASSERT_EQ(line.lastReadR, -line.lastReadL);
        if (n % 512 == 0)
            line.sweep(2);
    }
    for (int blocks = 0; line.hasStaleChunks(); ++blocks) {
        ASSERT_LT(blocks, 104 / 2 + 1) << "every chunk zeroed after one sweep each";
        line.sweep(2);
    }
    for (double v : line.left)
        ASSERT_TRUE(v == 0.0 || v >= 1.0);
}
