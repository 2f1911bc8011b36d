// Tests of the delay memory: lengths, in-place clearing, and the four directions on a ramp.
#include <gtest/gtest.h>

#include <vector>

#include "dsp/ClockedDelayLine.h"

namespace {

using dspmath::Stereo;

// Sets the line up at 44.1 kHz and moves its write position `ticks` forward through silence: away
// from the wrap point, where a read position that starts below 0 gets the full length added while
// upward steps wrap one earlier, which makes the delay one tick shorter there.
void setUpAwayFromTheWrap(ClockedDelayLine& line, int32_t ticks)
{
    line.setup(44100.0);
    for (int32_t n = 0; n < ticks; ++n)
        line.tick(Stereo{}, 1.0, false);
}

// Writes the ramp 1, 2, 3, ... one value per tick (negated on the right) and returns what each
// tick read on the left.
std::vector<double> runRamp(int32_t mode, int32_t delay, int ticks)
{
    ClockedDelayLine line;
    setUpAwayFromTheWrap(line, 1000);
    line.setDirection(mode);
    line.setDelay(delay);
    std::vector<double> reads;
    for (int n = 1; n <= ticks; ++n) {
        const Stereo read = line.tick(Stereo{double(n), -double(n)}, 1.0, false);
        EXPECT_EQ(read[1], -read[0]);
        reads.push_back(read[0]);
    }
    return reads;
}

} // namespace

TEST(ClockedDelayLine, HoldsNinePointSixSecondsPlusOneSample)
{
    ClockedDelayLine line;
    line.setup(44100.0);
    EXPECT_EQ(line.length(), 423361);
    line.setDelay(1 << 30); // never more than the line holds
    EXPECT_EQ(line.delay(), 423360);
    line.setup(384000.0);
    EXPECT_EQ(line.length(), 3686401);
    line.setDelay(1 << 30);
    line.setup(44100.0); // a shorter line shortens a delay it cannot hold
    EXPECT_EQ(line.delay(), 423360);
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
    setUpAwayFromTheWrap(line, 1000);
    line.setDelay(4);
    for (int n = 1; n <= 4; ++n)
        line.tick(Stereo{double(n), double(n)}, 1.0, false);
    std::vector<double> reads;
    for (int n = 0; n < 12; ++n) // fade 1 while held: the new input is not written
        reads.push_back(line.tick(Stereo{100.0, 100.0}, 1.0, true)[0]);
    EXPECT_EQ(reads, (std::vector<double>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
}

// A cleared line reads as silence everywhere at once, although it is zeroed a few chunks at a time.
TEST(ClockedDelayLine, ClearedLineReadsSilenceWhileItIsZeroedChunkByChunk)
{
    ClockedDelayLine line;
    setUpAwayFromTheWrap(line, 10000);
    line.setDelay(5000);            // beyond a chunk: the first reads come from stale memory
    for (int n = 0; n < 20000; ++n) // positions 10001 to 30000
        line.tick(Stereo{1.0, -1.0}, 1.0, false);
    line.clear();
    EXPECT_TRUE(line.hasStaleChunks());
    for (int n = 1; n <= 9000; ++n) { // positions 30001 to 39000
        const Stereo read = line.tick(Stereo{double(n), -double(n)}, 1.0, false);
        ASSERT_EQ(read[0], n > 5000 ? n - 5000 : 0.0) << "tick " << n;
        ASSERT_EQ(read[1], -read[0]);
        if (n % 512 == 0)
            line.sweep(2);
    }
    for (int blocks = 0; line.hasStaleChunks(); ++blocks) {
        ASSERT_LT(blocks, 104 / 2 + 1) << "every chunk zeroed after one sweep each";
        line.sweep(2);
    }
    // Once swept, what was written after the clear is still there and what came before is gone.
    line.setDelay(9000);
    for (int n = 1; n <= 9000; ++n) {
        const Stereo read = line.tick(Stereo{}, 1.0, false);
        ASSERT_EQ(read[0], double(n)) << "tick " << n;
        ASSERT_EQ(read[1], -double(n));
    }
    line.setDelay(38000);
    for (int n = 0; n < 20000; ++n) {
        const Stereo read = line.tick(Stereo{}, 1.0, false);
        ASSERT_EQ(read[0], 0.0) << "position " << 10001 + n;
        ASSERT_EQ(read[1], 0.0);
    }
}
