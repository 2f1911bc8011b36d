// Tests of the effect object: rates and lengths, parameter mapping, output parameters, bypass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "parameters/OutputEncodings.h"
#include "tests/dsp/EffectHarness.h"

namespace {

// Reads output parameter `id` into a value seeded with 0.5 and reports through `written` whether
// the effect wrote it. An id the effect does not write comes back as 0.5, which already lies
// inside the forced range [1e-15, 1].
double output(QelVantorTavine_v2Effect& effect, int32_t id, bool* written = nullptr)
{
    double v = 0.5;
    const bool w = effect.getOutputParameter(id, &v);
    if (written)
        *written = w;
    return v;
}

// Quiet NaN, fed in wherever a test checks that a value that is not a number is rejected or
// ignored.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each case traces one requested rate. Rates below 44100, above 384000, or NaN are replaced by the
// nearest bound, or by 44100 for NaN, and setSampleRateChecked then returns false. The line length
// in the cases is rate × 9.6 + 1, for example 44100 × 9.6 + 1 = 423361. The tail is ten seconds of
// the rate in use, for example 441000 at 44100.
TEST(Effect, SampleRateSetsLengthsTailAndIsClampedTo44100Through384000)
{
    // `requested` is passed in. `used` is the rate the effect must settle on. `length` is the
    // expected delay line length. `inRange` is what setSampleRateChecked must return.
    struct Case {
        double requested, used;
        int32_t length;
        bool inRange;
    };
    for (const Case& c : {Case{22050.0, 44100.0, 423361, false}, Case{44100.0, 44100.0, 423361, true},
                          Case{384000.0, 384000.0, 3686401, true}, Case{500000.0, 384000.0, 3686401, false},
                          Case{kNaN, 44100.0, 423361, false}}) {
        // A fresh effect per case, so no rate or length from an earlier case carries over.
        QelVantorTavine_v2Effect effect;
        EXPECT_EQ(effect.setSampleRateChecked(c.requested), c.inRange) << c.requested;
        EXPECT_EQ(effect.currentSampleRate(), c.used);
        EXPECT_EQ(effect.delayLineLength(), c.length);
        EXPECT_EQ(effect.getTailSamples(), int32_t(c.used * 10.0));
        EXPECT_EQ(effect.getLatencySamples(), 0);
        EXPECT_DOUBLE_EQ(output(effect, kSampleRateOut), outputs::encodeSampleRate(c.used));
    }
}

// At the default 44100 Hz, 250 ms is 44100 × 0.25 = 11025 samples.
TEST(Effect, StartsFromTheParameterDefaults)
{
    EffectRig rig;
    EXPECT_DOUBLE_EQ(rig.effect->currentDelayMs(), 250.0);
    EXPECT_NEAR(rig.effect->currentTempo(), curves::manualTempoBpm(9.0 / 37.0), 1e-9); // 161.08 BPM
    EXPECT_EQ(rig.effect->currentDelaySamples(), 11025);
    // The second argument of encodeDelayTime is the clock multiplier, 1 here and 2 once Delay X2
    // is on.
    EXPECT_DOUBLE_EQ(output(*rig.effect, kDelayTimeOut), outputs::encodeDelayTime(250.0, 1.0));
    rig.set(kDelayX2, 1.0); // the read-out shows the doubled clock period
    EXPECT_DOUBLE_EQ(output(*rig.effect, kDelayTimeOut), outputs::encodeDelayTime(250.0, 2.0));
    EXPECT_TRUE(rig.effect->canProcess32());
    EXPECT_TRUE(rig.effect->canProcess64());
}

// The cases fit a linear map of 20 + value × 580 BPM, for example 0.5 → 310. Values below 0 or
// above 1 give the end points.
TEST(Effect, ManualTempoMapsOntoTwentyToSixHundredBpm)
{
    EffectRig rig;
    for (auto [value, bpm] : {std::pair{0.5, 310.0}, {0.0, 20.0}, {1.0, 600.0}, {-3.0, 20.0}, {7.0, 600.0}}) {
        rig.set(kManualTempo, value);
        EXPECT_DOUBLE_EQ(rig.effect->currentTempo(), bpm) << value;
        EXPECT_DOUBLE_EQ(output(*rig.effect, kTempoOut), outputs::encodeTempo(bpm));
    }
}

TEST(Effect, NoteDelayFollowsTheTempoAndIsCappedAtTheLineLength)
{
    EffectRig rig;
    rig.set(kManualTempo, curves::manualTempoValue(120.0));
    rig.set(kDelayClockMode, 1.0);
    rig.set(kDelayNote, 0.0); // "1/64 Triplet": 240000 / (96 * 120) ms
    // At 120 BPM: 240000 / 11520 = 20.8333 ms.
    EXPECT_NEAR(rig.effect->currentDelayMs(), 20.833333333333, 1e-9);
    rig.set(kDelayNote, 1.0); // "9/1" at 20 BPM would be 108 s
    // The tempo drops to 20 BPM only after the note is chosen, so the long note is recomputed and
    // capped at kMaxDelayMs.
    rig.set(kManualTempo, 0.0);
    EXPECT_DOUBLE_EQ(rig.effect->currentDelayMs(), curves::kMaxDelayMs);
    rig.set(kDelayNote, -5.0); // clamped into the table, not read before it
    // Index 0 at 20 BPM: 240000 / 1920 = 125 ms.
    EXPECT_NEAR(rig.effect->currentDelayMs(), 240000.0 / (96.0 * 20.0), 1e-9);
}

TEST(Effect, OutOfRangeValuesAreClampedAndNaNIsIgnored)
{
    EffectRig rig;
    // -0.5 gives 0 ms and 2.0 gives kMaxDelayMs. The NaN that follows leaves the last accepted
    // value, kMaxDelayMs, in place.
    rig.set(kDelayTime, -0.5);
    EXPECT_EQ(rig.effect->currentDelayMs(), 0.0);
    rig.set(kDelayTime, 2.0);
    EXPECT_EQ(rig.effect->currentDelayMs(), curves::kMaxDelayMs);
    rig.set(kDelayTime, kNaN);
    EXPECT_EQ(rig.effect->currentDelayMs(), curves::kMaxDelayMs);
    rig.set(kDepth, -1.0); // would be NaN from (-1)^2.35
    // Manual VCO at -1 behaves like 0 and gives the lowest clock factor, 0.5.
    rig.set(kManualVco, -1.0);
    EXPECT_DOUBLE_EQ(rig.effect->currentClockFactor(), 0.5);
    // 4096 frames through the clamped depth and VCO must end in a finite sample.
    const auto out = rig.run(std::vector<double>(4096, 0.25));
    EXPECT_TRUE(std::isfinite(out.left.back()));
    for (int32_t id : {-1, 115, 1000, int32_t(kUnusedParameter), int32_t(kEnforceManualTempo)})
        rig.set(id, 0.7); // ignored without harm
}

// While Inf Repeat holds, changes to both delay time and clock mode are discarded.
TEST(Effect, DelayChangesAreDroppedWhileInfRepeatHolds)
{
    EffectRig rig;
    // Sets a 100 ms delay before the freeze.
    rig.set(kDelayTime, curves::delayTimeValue(100.0));
    rig.set(kInfRepeat, 1.0);
    rig.set(kDelayTime, 0.5);
    rig.set(kDelayClockMode, 1.0);
    EXPECT_DOUBLE_EQ(rig.effect->currentDelayMs(), 100.0);
    rig.set(kInfRepeat, 0.0);
    EXPECT_DOUBLE_EQ(rig.effect->currentDelayMs(), 100.0) << "dropped, not deferred";
    rig.set(kDelayTime, 0.5);
    // 0.5 gives 4800 ms as a plain time. This shows the clock-mode switch made during the hold was
    // dropped too.
    EXPECT_DOUBLE_EQ(rig.effect->currentDelayMs(), 4800.0);
}

TEST(Effect, OutputParametersAreClampedIntoTheirRange)
{
    EffectRig rig;
    struct Case {
        int32_t id;
        bool written;
        double value;
    };
    // Ids that are not outputs leave the passed value, forced into [1e-15, 1].
    for (const Case& c :
         {Case{kHostSyncOut, true, 1e-15}, Case{kLfoPhaseOut, true, 0.5}, Case{48, false, 0.5}, Case{71, false, 0.5},
          Case{kGainReduction1Out, true, 1e-15}, Case{kGainReduction2Out, true, 1e-15},
          Case{kSideChainPresentOut, true, 1e-15}, Case{kInfRepeatOut, true, 1e-15}}) {
        // Reset for each case, so a stale true from the previous id cannot hide a missing write.
        bool written = false;
        EXPECT_DOUBLE_EQ(output(*rig.effect, c.id, &written), c.value) << c.id;
        EXPECT_EQ(written, c.written) << c.id;
    }
    // Values passed in are forced into [1e-15, 1] even when nothing is written: 5 → 1, and -2 or
    // NaN → 1e-15.
    for (auto [passed, expected] : {std::pair{5.0, 1.0}, {-2.0, 1e-15}, {kNaN, 1e-15}}) {
        double v = passed;
        EXPECT_FALSE(rig.effect->getOutputParameter(71, &v));
        EXPECT_EQ(v, expected);
    }
    // A null value pointer gives false even for a real output id.
    EXPECT_FALSE(rig.effect->getOutputParameter(kTempoOut, nullptr));
}

// After a process call the activity output reads 1.0. Nothing new is written until more than 250
// host ticks pass without one, and then it reads 1e-15.
TEST(Effect, ActivityOutputFollowsProcessCallsAndTheHostsTickCount)
{
    EffectRig rig;
    bool written = false;
    rig.run(std::vector<double>(64, 0.0));
    EXPECT_EQ(output(*rig.effect, kActivityOut, &written), 1.0);
    EXPECT_TRUE(written);
    rig.host.now += 250;
    output(*rig.effect, kActivityOut, &written);
    EXPECT_FALSE(written) << "no process call, within 250 ms";
    rig.host.now += 1;
    EXPECT_EQ(output(*rig.effect, kActivityOut, &written), 1e-15);
    EXPECT_TRUE(written);
    // Just below the 32-bit wrap. The later check from 0x10 needs the elapsed time taken modulo
    // 2^32: 0x10 − 0xFFFFFFF0 = 0x20 = 32 ticks, not a huge gap.
    rig.host.now = 0xFFFFFFF0u; // the tick count wraps
    rig.run(std::vector<double>(64, 0.0));
    EXPECT_EQ(output(*rig.effect, kActivityOut, &written), 1.0);
    rig.host.now = 0x00000010u;
    output(*rig.effect, kActivityOut, &written);
    EXPECT_FALSE(written) << "32 ms across the wrap";
}

TEST(Effect, HostTransportSetsTempoAndSyncUnlessItIsNotANumber)
{
    EffectRig rig;
    rig.host.present = true;
    rig.host.info.flags = QelTimeInfo::kTempoValid | QelTimeInfo::kProjectTimeMusicValid;
    rig.host.info.tempo = 90.0;
    rig.host.info.musicalPosition = 3.0;
    double* none[4] = {nullptr, nullptr, nullptr, nullptr};
    double silence = 0.0;
    double* in[4] = {&silence, nullptr, nullptr, nullptr};
    double* out[2] = {&silence, nullptr};
    // The main input is null, so the call returns before the transport is read. That is why
    // `host.calls` is only 1 after the next call.
    rig.effect->process64(none, out, 0); // no main input: nothing to do
    rig.effect->process64(in, out, 0);   // an empty block still reads the transport
    EXPECT_EQ(rig.host.calls, 1);
    rig.run(std::vector<double>(64, 0.0));
    EXPECT_EQ(rig.host.calls, 2);
    EXPECT_EQ(output(*rig.effect, kHostSyncOut), 1.0);
    EXPECT_DOUBLE_EQ(output(*rig.effect, kTempoOut), outputs::encodeTempo(90.0));

    // 5000 BPM from the host is clamped to the 600 BPM maximum.
    rig.host.info.tempo = 5000.0;
    rig.run(std::vector<double>(64, 0.0));
    EXPECT_DOUBLE_EQ(rig.effect->currentTempo(), 600.0);

    // A NaN tempo leaves the last tempo, 600, unchanged. The infinite position turns host sync
    // off, so the sync output falls to 1e-15.
    rig.host.info.tempo = kNaN;
    rig.host.info.musicalPosition = std::numeric_limits<double>::infinity();
    rig.run(std::vector<double>(64, 0.0));
    EXPECT_DOUBLE_EQ(rig.effect->currentTempo(), 600.0);
    EXPECT_EQ(output(*rig.effect, kHostSyncOut), 1e-15);
}

TEST(Effect, BypassedProcessPassesInputAndFillsTheLineWithSilence)
{
    EffectRig rig;
    rig.setPlainDelay(10.0);
    rig.set(kMix, 0.5);
    // A 10 ms echo is 441 samples, so the echo of this impulse is still in the line when bypass
    // starts.
    rig.run(impulse(200, 0, 0.5)); // an echo is now on its way

    // The bypassed left output passes finite samples through and writes 0.0 for NaN and both
    // infinities. The 9.0 fill shows every sample is written.
    std::vector<double> in = {0.1, kNaN, -0.3, std::numeric_limits<double>::infinity(), 0.2};
    std::vector<double> outL(in.size(), 9.0), outR(in.size(), 9.0);
    std::vector<double> right(in.size(), -0.7);
    double* ins[4] = {in.data(), right.data(), nullptr, nullptr};
    double* outs[2] = {outL.data(), outR.data()};
    rig.effect->processBypassed64(ins, outs, int32_t(in.size()));
    EXPECT_EQ(outL, (std::vector<double>{0.1, 0.0, -0.3, 0.0, 0.2}));
    EXPECT_EQ(outR, std::vector<double>(in.size(), -0.7));
    EXPECT_EQ(output(*rig.effect, kLfoPhaseOut), 1e-15);

    // 1000 bypassed float frames of silence go into the line and overwrite the pending echo, so
    // the next normal run is silent.
    std::vector<float> fin(1000, 0.0f), fout(1000, 1.0f);
    float* fins[4] = {fin.data(), nullptr, nullptr, nullptr};
    float* fouts[2] = {fout.data(), nullptr};
    rig.effect->processBypassed32(fins, fouts, 1000);
    const auto after = rig.run(std::vector<double>(1000, 0.0));
    EXPECT_EQ(peakAbs(after.left), 0.0) << "the pending echo was replaced by silence";
}

// Sends 0, then -1, then 1. After the 1.0 the line holds only silence. Its length stays 423361,
// the default for 44100 Hz.
TEST(Effect, ResetRequestClearsTheLineInPlace)
{
    EffectRig rig;
    rig.setPlainDelay(10.0);
    rig.run(impulse(100, 0, 0.5));
    rig.set(kResetRequest, 0.0);
    rig.set(kResetRequest, -1.0);
    rig.set(kResetRequest, 1.0);
    const auto after = rig.run(std::vector<double>(1000, 0.0));
    EXPECT_EQ(peakAbs(after.left), 0.0);
    EXPECT_EQ(rig.effect->delayLineLength(), 423361);
}
