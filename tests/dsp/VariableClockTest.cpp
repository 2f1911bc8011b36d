// Tests of the variable clock: ticks per sample, the limits of its factor, and what it reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dsp/VariableClock.h"

namespace {

// Runs `samples` samples at `factor`; the memory is a plain FIFO `delay` ticks long.
struct ClockRun {
    int ticks = 0;
    std::vector<double> out;
};

ClockRun run(double factor, int samples, double x2 = 1.0, int delay = 8)
{
    VariableClock clock;
    clock.setX2(x2);
    std::vector<double> fifo(size_t(delay), 0.0);
    ClockRun result;
    for (int i = 0; i < samples; ++i) {
        const double input = i;
        clock.process(factor, dspmath::stereo(input, -input), [&](dspmath::Stereo written) {
            ++result.ticks;
            fifo.insert(fifo.begin(), written[0]);
            const double read = fifo.back();
            fifo.pop_back();
            return dspmath::stereo(read, -read);
        });
        result.out.push_back(clock.read()[0]);
    }
    return result;
}

} // namespace

TEST(VariableClock, TicksOncePerSampleAtFactorOneAndFasterOrSlowerOtherwise)
{
    EXPECT_NEAR(run(1.0, 1000).ticks, 1000, 1);
    EXPECT_NEAR(run(0.5, 1000).ticks, 2000, 2);
    EXPECT_NEAR(run(2.0, 1000).ticks, 500, 1);
    EXPECT_NEAR(run(1.0, 1000, 2.0).ticks, 500, 1) << "Delay X2 halves the clock";
}

TEST(VariableClock, FactorIsHeldBetweenItsLimits)
{
    // The first sample's ticks are lost to the starting phase.
    EXPECT_NEAR(run(0.001, 1000).ticks, 1000 / VariableClock::kMinFactor, 5);
    EXPECT_NEAR(run(std::numeric_limits<double>::quiet_NaN(), 1000).ticks, 1000 / VariableClock::kMinFactor, 5);
    EXPECT_LE(run(1e9, 1000).ticks, int(1000 / VariableClock::kMaxFactor) + 1);
}

TEST(VariableClock, ReadsARampBackDelayedByTheFifoLength)
{
    // A ramp survives both Catmull-Rom interpolations exactly; at factor 1 the output lags the
    // input by the FIFO's length plus three samples of the two interpolators' histories.
    const ClockRun r = run(1.0, 200, 1.0, 8);
    for (size_t i = 20; i < r.out.size(); ++i)
        EXPECT_NEAR(r.out[i], double(i) - 11.0, 1e-9) << i;
}
