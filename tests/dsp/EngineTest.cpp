// Offline tests of both engines: delay timing per mode, Inf Repeat, side chain, meters, Process.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/dsp/EffectHarness.h"

namespace {

// Parallel to kModeNames: index m names kModes[m] in the traces.
constexpr double kModes[] = {kClean, kLegacy, kLims, kFull};
const char* const kModeNames[] = {"Clean", "Legacy", "Lims", "Full"};

// Reads an output while ignoring whether it was written. A non-output id returns the 0.5 seed.
double output(QelVantorTavine_v2Effect& effect, int32_t id)
{
    double v = 0.5;
    effect.getOutputParameter(id, &v);
    return v;
}

// Where the echo of an impulse at sample 0 comes back, with `setup` applied to a 10 ms plain delay.
template <typename Setup> size_t echoPosition(double mode, Setup setup, size_t length = 4000)
{
    // Reset after `setup` clears any state left from setting parameters, and settle runs before
    // the impulse is measured. The index of the left channel's largest sample is taken as the
    // echo.
    EffectRig rig;
    rig.setPlainDelay(10.0);
    rig.set(kProcessingMode, mode);
    setup(rig);
    rig.effect->reset();
    rig.settle();
    const auto out = rig.run(impulse(length, 0, 0.25));
    return peakIndex(out.left);
}

} // namespace

// The echo lands `nominal` samples later plus what the interpolation and the filters add: a couple
// of samples in engine A, about five in engine B (output filter and all-pass), more with the
// lower clock-filter cutoff of Delay X2.
#define EXPECT_ECHO(at, nominal, extra)                                                                                \
    do {                                                                                                               \
        EXPECT_GE(double(at), (nominal)-1.0);                                                                          \
        EXPECT_LE(double(at), (nominal) + (extra));                                                                    \
    } while (0)

// 10 ms at 44100 Hz is 441 samples. Each mode is checked with direction settings 0 and 1/3.
TEST(Engines, ImpulseReturnsAfterTheDelayInEveryModeAndDirection)
{
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(kModeNames[m]);
        for (double direction : {0.0, 1.0 / 3.0}) {
            SCOPED_TRACE(direction);
            EXPECT_ECHO(echoPosition(kModes[m], [&](EffectRig& r) { r.set(kDirectionMode, direction); }), 441.0, 8.0);
        }
        // Delay X2 and Manual VCO change the clock, and so the delay.
        EXPECT_ECHO(echoPosition(kModes[m], [](EffectRig& r) { r.set(kDelayX2, 1.0); }), 882.0, 24.0);
        // Manual VCO at 1 stretches the 441 samples to 661.5, which is 1.5×. At 0 it gives 220.5,
        // which is 0.5×. Delay X2 above doubles them to 882.
        EXPECT_ECHO(echoPosition(kModes[m], [](EffectRig& r) { r.set(kManualVco, 1.0); }), 661.5, 10.0);
        EXPECT_ECHO(echoPosition(kModes[m], [](EffectRig& r) { r.set(kManualVco, 0.0); }), 220.5, 8.0);
        // Clock mode: a quarter note at 120 BPM.
        const size_t clocked = echoPosition(
            kModes[m],
            [](EffectRig& r) {
                r.set(kManualTempo, curves::manualTempoValue(120.0));
                // Picks the quarter note for this test: at 120 BPM a beat is 500 ms, which is
                // 22050 samples.
                r.set(kDelayNote, 22.0 / 59.0);
                r.set(kDelayClockMode, 1.0);
            },
            30000);
        EXPECT_ECHO(clocked, 22050.0, 8.0);
    }
}

// Steady level of the echo of a 200 Hz sine (wet only, 10 ms delay), over the last 2048 samples.
std::vector<double> wetOfSine(double mode, double x2, double invert)
{
    EffectRig rig;
    rig.setPlainDelay(10.0);
    rig.set(kProcessingMode, mode);
    rig.set(kDelayX2, x2);
    rig.set(kDelayInvert, invert);
    rig.effect->reset();
    rig.settle();
    std::vector<double> sine(8192);
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = 0.25 * std::sin(dspmath::kTwoPi * 200.0 * double(i) / 44100.0);
    const auto out = rig.run(sine);
    return std::vector<double>(out.left.end() - 2048, out.left.end());
}

TEST(Engines, WetLevelHalvesWithDelayX2AndDelayInvertFlipsIt)
{
    EXPECT_NEAR(peakAbs(wetOfSine(kClean, 0.0, 0.0)), 0.25, 0.005);
    EXPECT_NEAR(peakAbs(wetOfSine(kClean, 1.0, 0.0)), 0.125, 0.005);
    // Lims is given a looser tolerance than Clean, since its level stages change the level.
    EXPECT_NEAR(peakAbs(wetOfSine(kLims, 0.0, 0.0)), 0.25, 0.04);
    EXPECT_NEAR(peakAbs(wetOfSine(kLims, 1.0, 0.0)), 0.125, 0.02);
    for (double mode : {kClean, kLims}) {
        const auto plain = wetOfSine(mode, 0.0, 0.0);
        const auto inverted = wetOfSine(mode, 0.0, 1.0);
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_NEAR(inverted[i], -plain[i], 1e-7) << mode; // the dry leak of cos(pi/2) stays
    }
}

// With a zero delay the wet peak must land within 4 samples of the input impulse at sample 100. It
// runs in blocks of 7 frames.
TEST(Engines, ShortDelayPassesTheInputAsWetSignal)
{
    for (double mode : kModes) {
        EffectRig rig;
        rig.setPlainDelay(0.0); // also a zero delay period on the beat grid
        rig.set(kProcessingMode, mode);
        rig.effect->reset();
        rig.settle();
        const auto out = rig.run(impulse(600, 100, 0.25), 7);
        EXPECT_NEAR(double(peakIndex(out.left)), 100.0, 4.0) << mode;
        EXPECT_GT(std::fabs(out.left[peakIndex(out.left)]), 0.1);
    }
}

TEST(Engines, InfRepeatFreezesAtOnceInDelayModeAndKeepsRepeating)
{
    for (double mode : {kClean, kLims}) {
        SCOPED_TRACE(mode);
        EffectRig rig;
        rig.setPlainDelay(10.0);
        rig.set(kProcessingMode, mode);
        rig.effect->reset();
        rig.settle();
        std::vector<double> sine(4410);
        for (size_t i = 0; i < sine.size(); ++i)
            sine[i] = 0.25 * std::sin(dspmath::kTwoPi * 300.0 * double(i) / 44100.0);
        // Fills the line with 100 ms of a 300 Hz sine before the freeze.
        rig.run(sine);
        rig.set(kInfRepeat, 1.0);
        EXPECT_EQ(output(*rig.effect, kInfRepeatOut), 1.0) << "engaged at once";
        rig.run(sine); // the line cross-fades to its own content over 50 ms
        // A second of silence later the held content still plays; without the freeze it would not.
        const auto held = rig.run(std::vector<double>(44100, 0.0));
        // The last 441 samples, one delay period, must still be above 0.15 a full second after the
        // input went silent.
        EXPECT_GT(peakAbs(std::vector<double>(held.left.end() - 441, held.left.end())), 0.15);
        rig.set(kInfRepeat, 0.0);
        const auto released = rig.run(std::vector<double>(44100, 0.0));
        // After release the same second of silence must decay the output below 1e-3.
        EXPECT_LT(peakAbs(std::vector<double>(released.left.end() - 441, released.left.end())), 1e-3);
    }
}

// In clock mode Inf Repeat only engages at a period boundary. A single 1000-frame block crosses
// the boundary at 918 samples, so the state shows up only after the run, and releasing it waits
// the same way.
TEST(Engines, InfRepeatInClockModeWaitsForThePeriodBoundary)
{
    EffectRig rig;
    rig.set(kManualTempo, curves::manualTempoValue(120.0));
    rig.set(kDelayNote, 0.0); // 20.83 ms: 918 samples
    rig.set(kDelayClockMode, 1.0);
    rig.effect->reset();
    rig.set(kInfRepeat, 1.0);
    EXPECT_EQ(output(*rig.effect, kInfRepeatOut), 1e-15) << "not engaged before a boundary";
    // One block of 1000 frames.
    rig.run(std::vector<double>(1000, 0.0), 1000);
    EXPECT_EQ(output(*rig.effect, kInfRepeatOut), 1.0);
    rig.set(kInfRepeat, 0.0);
    rig.run(std::vector<double>(1000, 0.0), 1000);
    EXPECT_EQ(output(*rig.effect, kInfRepeatOut), 1e-15);
}

// With the monitor on, the left output must equal the side-chain signal within 1e-12, while the
// main input holds a constant 0.3.
TEST(Engines, SideChainMonitorAndLevels)
{
    for (double mode : {kClean, kFull}) {
        EffectRig rig;
        rig.set(kProcessingMode, mode);
        rig.set(kSideChainIntExt, 1.0);
        rig.set(kSideChainMonitor, 1.0);
        rig.effect->reset();
        std::vector<double> main(512, 0.3), side(512);
        for (size_t i = 0; i < side.size(); ++i)
            side[i] = 0.5 * std::sin(0.05 * double(i));
        const auto out = rig.run(main, main, 512, &side);
        for (size_t i = 0; i < side.size(); ++i)
            ASSERT_NEAR(out.left[i], side[i], 1e-12) << mode;
        EXPECT_EQ(output(*rig.effect, kSideChainPresentOut), 1.0);
        // The level output holds the side chain's peak of 0.5 until it is read, then drops to
        // 1e-15.
        EXPECT_NEAR(output(*rig.effect, kSideChainLevelLOut), 0.5, 1e-3);
        EXPECT_EQ(output(*rig.effect, kSideChainLevelLOut), 1e-15) << "cleared when read";
        // A run with no side-chain input clears the presence flag.
        rig.run(main);
        EXPECT_EQ(output(*rig.effect, kSideChainPresentOut), 1e-15);
    }
}

TEST(Engines, GainReductionMetersByMode)
{
    struct Case {
        double mode;
        bool limiterMoves, bandMoves;
    };
    // Clean moves neither meter, Legacy only the second, and Lims both. A meter counts as moving
    // above 0.01.
    for (const Case& c : {Case{kClean, false, false}, Case{kLegacy, false, true}, Case{kLims, true, true}}) {
        EffectRig rig;
        rig.set(kProcessingMode, c.mode);
        // Input turned fully up and a 2.0-amplitude sine, so any stage that limits has work to do.
        rig.set(kInput, 1.0);
        rig.effect->reset();
        std::vector<double> loud(8192);
        for (size_t i = 0; i < loud.size(); ++i)
            loud[i] = 2.0 * std::sin(0.03 * double(i));
        rig.run(loud);
        EXPECT_EQ(output(*rig.effect, kGainReduction1Out) > 0.01, c.limiterMoves) << c.mode;
        EXPECT_EQ(output(*rig.effect, kGainReduction2Out) > 0.01, c.bandMoves) << c.mode;
        EXPECT_GT(output(*rig.effect, kInputPeakOut), 0.1);
    }
}

TEST(Engines, ProcessOffOutputsTheInput)
{
    for (double mode : kModes) {
        EffectRig rig;
        rig.set(kProcessingMode, mode);
        rig.set(kProcess, 0.0);
        rig.effect->reset();
        std::vector<double> in(600);
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = 0.4 * std::sin(0.1 * double(i));
        const auto out = rig.run(in);
        // The `mode >= kLims` test relies on Lims and Full having the larger mode values. Their
        // fixed output gain is 1.679 × 0.59566214352901 ≈ 1.00012, and Clean and Legacy pass the
        // input unscaled.
        const double gain = mode >= kLims ? 1.679 * 0.59566214352901 : 1.0;
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_NEAR(out.left[i], in[i] * gain, 1e-12) << mode;
    }
}

TEST(Engines, MonoOutputAndFloatBuffersCarryTheLeftResult)
{
    EffectRig rig;
    rig.setPlainDelay(1.0);
    rig.set(kMix, 0.5);
    rig.effect->reset();
    std::vector<float> left(256), out(256);
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = float(0.3 * std::sin(0.2 * double(i)));
    // Right input and right output are null, so the result must come out on the left alone.
    float* ins[4] = {left.data(), nullptr, nullptr, nullptr}; // mono in, mono out
    float* outs[2] = {out.data(), nullptr};
    rig.effect->process32(ins, outs, 256);

    EffectRig reference;
    reference.setPlainDelay(1.0);
    reference.set(kMix, 0.5);
    reference.effect->reset();
    std::vector<double> l(left.begin(), left.end());
    // The reference is the same setup in double precision with the left signal on both channels.
    // The 1e-6 tolerance allows for float rounding.
    const auto expected = reference.run(l, l);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], expected.left[i], 1e-6);
}

TEST(Engines, HotEnvelopeCannotStopTheClockInEngineA)
{
    // "Legacy" feeds the limited level to the envelope, the side chain its raw level; both are
    // unbounded, unlike the "Clean" detector's arctangent.
    struct Case {
        double mode, sideChain, invert;
    };
    // Legacy on its own limited level, and Clean with the raw side chain, with and without
    // envelope inversion.
    for (const Case& c : {Case{kLegacy, 0.0, 0.0}, Case{kClean, 1.0, 0.0}, Case{kClean, 1.0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " side " << c.sideChain << " invert " << c.invert);
        EffectRig rig;
        rig.setPlainDelay(10.0);
        rig.set(kProcessingMode, c.mode);
        rig.set(kSideChainIntExt, c.sideChain);
        rig.set(kDepth, 1.0);
        rig.set(kWaveform, 0.5); // "env"
        rig.set(kEnvInvert, c.invert);
        std::vector<double> quiet(44100), hot(44100);
        for (size_t i = 0; i < hot.size(); ++i) {
            quiet[i] = 0.5 * std::sin(0.01 * double(i));
            // The side chain is 100 times louder than the main input.
            hot[i] = 50.0 * std::sin(0.013 * double(i));
        }
        const auto out = rig.run(quiet, quiet, 512, &hot);
        // The clock factor must stay within the effect's own limits.
        EXPECT_GE(rig.effect->currentClockFactor(), QelVantorTavine_v2Effect::kMinClockFactor);
        EXPECT_LE(rig.effect->currentClockFactor(), QelVantorTavine_v2Effect::kMaxClockFactor);
        // The interpolation may overshoot a little, never extrapolate wildly.
        EXPECT_LT(peakAbs(out.left), 50.0 * 2.0);
        EXPECT_LT(peakAbs(out.right), 50.0 * 2.0);
    }
}

TEST(Engines, NonFiniteInputCountsAsSilenceAndLeavesNoTrace)
{
    for (double mode : kModes) {
        EffectRig rig;
        rig.setPlainDelay(10.0);
        rig.set(kProcessingMode, mode);
        rig.effect->reset();
        rig.settle();
        // A NaN burst with both infinities inside it.
        std::vector<double> burst(300, std::numeric_limits<double>::quiet_NaN());
        burst[7] = std::numeric_limits<double>::infinity();
        burst[8] = -std::numeric_limits<double>::infinity();
        const auto dirty = rig.run(burst);
        // No non-finite value may reach the output.
        for (double v : dirty.left)
            ASSERT_TRUE(std::isfinite(v)) << mode;
        // Afterwards a normal impulse must still echo at 441 samples with full level, so no
        // invalid value stayed in the line or the filters.
        const auto out = rig.run(impulse(1000, 0, 0.25));
        EXPECT_ECHO(peakIndex(out.left), 441.0, 8.0);
        EXPECT_GT(peakAbs(out.left), 0.1) << mode;
    }
}
