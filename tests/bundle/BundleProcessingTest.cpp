// The real processor through the bundle: state, parameters, layouts, the delayed impulse, hostile values.
#include <cmath>
#include <limits>
#include <random>

#include "parameters/OutputEncodings.h"
#include "parameters/ParameterCurves.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "tests/bundle/BundleFixture.h"
#include "tests/plugin/StateBytes.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using Kelvorn::Host::ProcessorHost;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Ids of the processing mode, wet/dry mix, delay time and feedback parameters.
constexpr ParamID kProcessingMode = 1, kMix = 6, kDelayTime = 15, kFeedback = 21;

TEST_F(BundleTest, FreshStateAndItsEdgeCases)
{
    // A fresh state holds 39 doubles: 38 slots of -1 and a last entry of 0.
    std::vector<double> fresh(38, -1.0);
    fresh.push_back(0.0);
    EXPECT_EQ(stateValues(host->getState()), fresh);

    std::vector<double> values(38, 0.25);
    values.push_back(0.6);
    ASSERT_EQ(host->setState(stateBytes(values)), kResultOk);
    // Of the 39 values written, only the last changes on the way back, from 0.6 to 1.
    values.back() = 1.0;
    EXPECT_EQ(stateValues(host->getState()), values) << "bypass 0.6 is saved as 1";

    // A state of the wrong size is refused, and the state loaded before stays as it was.
    EXPECT_EQ(host->setState(stateBytes(std::vector<double>(20, 0.9))), kResultFalse);
    EXPECT_EQ(stateValues(host->getState()), values) << "a 20-double state changes nothing";
}

TEST_F(BundleTest, ChangesWithoutBusesAndUncachedIdsAndHeartbeat)
{
    start(*host);
    host->inputChanges().add(kDelayTime, 0.5);
    host->inputChanges().add(38, 0.5);
    host->inputChanges().add(150, 0.5);
    // Flushing delivers the queued changes and produces no output changes. Only the delay time
    // reaches the state. Ids 38 and 150 leave no trace, since the other 37 slots keep their -1.
    ASSERT_EQ(host->flushParameters(), kResultOk);
    EXPECT_EQ(host->outputChanges().getParameterCount(), 0);
    const auto state = stateValues(host->getState());
    EXPECT_EQ(state[kDelayTime], 0.5);
    // 37 is the 38 parameter slots less the delay time. The 39th entry is 0, not -1.
    EXPECT_EQ(std::count(state.begin(), state.end(), -1.0), 37);

    // Block sizes cycle from 0 to 6 frames, empty blocks included. Yet output id 159 still climbs
    // by 0.001 per call: 0.001 after block 1, 0.999 after block 999, and back to 0 at block 1000.
    // It therefore counts process calls, not samples.
    for (int block = 1; block <= 1000; ++block) {
        host->process(block % 7);
        ParamValue beat = -1.0;
        ASSERT_TRUE(host->outputChanges().lastValue(159, beat));
        if (block < 1000) {
            ASSERT_NEAR(beat, block / 1000.0, 1e-9) << block;
        } else {
            EXPECT_EQ(beat, 0.0);
        }
    }
}

TEST_F(BundleTest, LayoutsProcessAndThreeInputsAreRefused)
{
    struct Layout {
        std::vector<SpeakerArrangement> ins, outs;
        tresult result;
    };
    const SpeakerArrangement mono = SpeakerArr::kMono, stereo = SpeakerArr::kStereo;
    // Two mono inputs, two stereo inputs and one stereo input are accepted. Three mono inputs are
    // refused with kResultFalse.
    const Layout layouts[] = {{{mono, mono}, {mono}, kResultOk},
                              {{stereo, stereo}, {stereo}, kResultOk},
                              {{stereo}, {stereo}, kResultOk},
                              {{mono, mono, mono}, {stereo}, kResultFalse}};
    for (const Layout& layout : layouts) {
        // A new processor per layout, so a refused arrangement cannot carry over into the next
        // case.
        auto processor = makeProcessor();
        auto ins = layout.ins;
        auto outs = layout.outs;
        ASSERT_EQ(processor->processor()->setBusArrangements(ins.data(), static_cast<int32>(ins.size()), outs.data(),
                                                             static_cast<int32>(outs.size())),
                  layout.result);
        ASSERT_EQ(processor->setup(48000.0, 256), kResultOk);
        processor->prepareBuses(true);
        processor->start();
        // A unit sample at the start of every input channel. All 256 output samples must be
        // finite, even for the refused layout.
        for (int32 bus = 0; bus < processor->busCount(kInput); ++bus)
            for (int32 c = 0; c < processor->channelCount(kInput, bus); ++c)
                processor->buffer32(kInput, bus, c)[0] = 1.0f;
        ASSERT_EQ(processor->process(256), kResultOk);
        for (int32 bus = 0; bus < processor->busCount(kOutput); ++bus)
            for (int32 c = 0; c < processor->channelCount(kOutput, bus); ++c)
                for (int32 i = 0; i < 256; ++i)
                    ASSERT_TRUE(std::isfinite(processor->buffer32(kOutput, bus, c)[i]));
    }
}

// A 300 Hz burst through the "Clean" mode, delay 250 ms, no feedback: its echo starts after the delay
// that the effect reports.
// (A click would be spread thin by the delay line's band limit, which follows the long delay.)
TEST_F(BundleTest, BurstReturnsAfterTheDelay)
{
    // At 48 kHz, 250 ms is 12000 samples.
    start(*host, 48000.0, 256);
    host->inputChanges().add(kProcessingMode, 0.0);
    host->inputChanges().add(kDelayTime, curves::delayTimeValue(250.0));
    host->inputChanges().add(kFeedback, 0.0);
    host->inputChanges().add(kMix, 1.0);
    // Half a second of silence first: gains fade in after activation.
    for (int block = 0; block < 100; ++block)
        host->process(256);
    // 80 blocks of 256 give 20480 samples, enough to hold the echo's start at 12000 and the 2400
    // samples that follow it.
    std::vector<float> left;
    for (int block = 0; block < 80; ++block) {
        for (int32 i = 0; i < 256; ++i) {
            const int32 frame = block * 256 + i;
            // 2400 frames are 50 ms, 15 cycles of 300 Hz at amplitude 0.5.
            const float burst =
                frame < 2400 ? 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 300.0 * frame / 48000.0)) : 0.0f;
            host->buffer32(kInput, 0, 0)[i] = host->buffer32(kInput, 0, 1)[i] = burst;
        }
        host->process(256);
        const float* out = host->buffer32(kOutput, 0, 0);
        left.insert(left.end(), out, out + 256);
    }
    ParamValue readOut = 0.0; // the delay time in force, as the effect reports it
    // Output id 47 is read after the last block, so it gives the delay in force at the end of the
    // run.
    ASSERT_TRUE(host->outputChanges().lastValue(47, readOut));
    // Unrounded, unlike the read-out: a delay off by a fraction of a millisecond shows here.
    const double delaySamples = readOut * outputs::kDelayTimeScaleMs * 48.0;
    // For example, a read-out of 250 ms gives 250 × 48 = 12000 samples.
    EXPECT_NEAR(delaySamples, 12000.0, 1.0);
    // The search starts at 4000, well past the burst's last frame at 2399. The first sample at or
    // above 0.1 marks the echo.
    std::size_t onset = 4000;
    while (onset < left.size() && std::fabs(left[onset]) < 0.1f)
        ++onset;
    // The tolerance is 1% of 12000, that is 120 samples.
    EXPECT_NEAR(static_cast<double>(onset), delaySamples, 12000.0 * 0.01) << "echo starts at " << onset;
    float echo = 0.0f;
    // The peak is taken over one burst length from the onset.
    for (std::size_t i = onset; i < std::min(left.size(), onset + 2400); ++i)
        echo = std::max(echo, std::fabs(left[i]));
    EXPECT_GT(echo, 0.3f) << "fully wet, no feedback: the echo keeps most of the burst";
}

TEST_F(BundleTest, HostileValuesKeepTheOutputFinite)
{
    // 64-bit samples, so buffer64 is used throughout.
    start(*host, 48000.0, 256, kSample64);
    // NaN, infinities, huge values and values just outside the 0 to 1 range.
    const double hostile[] = {kNaN, kInf, -kInf, 1e300, -1e300, -5.0, 5.0};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    for (double value : hostile) {
        for (ParamID id = 0; id < 38; ++id)
            host->inputChanges().add(id, value);
        // Ids past the 38 state slots, among them the heartbeat id 159 and the largest 32-bit ids.
        for (ParamID id : {38u, 79u, 115u, 150u, 159u, 1000u, 0x7fffffffu, 0xffffffffu})
            host->inputChanges().add(id, value);
        for (int block = 0; block < 4; ++block) {
            for (int32 c = 0; c < 2; ++c)
                for (int32 i = 0; i < 256; ++i)
                    host->buffer64(kInput, 0, c)[i] = noise(random);
            ASSERT_EQ(host->process(256), kResultOk);
            for (int32 c = 0; c < 2; ++c)
                for (int32 i = 0; i < 256; ++i)
                    ASSERT_TRUE(std::isfinite(host->buffer64(kOutput, 0, c)[i])) << "value " << value;
        }
    }
    // The state saved after all the hostile values must load back.
    const auto saved = host->getState();
    EXPECT_EQ(host->setState(saved), kResultOk);
}

TEST_F(BundleTest, InPlaceBuffersMatchSeparateBuffers)
{
    // Two processors get identical settings and identical seeded noise. One uses separate buffers,
    // the other in-place buffers. Their outputs must match bit for bit.
    auto separate = makeProcessor();
    start(*separate, 48000.0, 256);
    start(*host, 48000.0, 256);
    host->setInPlace(true);
    for (ProcessorHost* p : {separate.get(), host.get()}) {
        p->inputChanges().add(kProcessingMode, 0.0);
        // Feedback 0.5 carries each block into later ones, so any difference between the two would
        // persist and show.
        p->inputChanges().add(kDelayTime, 0.001);
        p->inputChanges().add(kFeedback, 0.5);
        p->inputChanges().add(kMix, 0.7);
    }
    std::mt19937 random(2);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (int block = 0; block < 20; ++block) {
        for (int32 i = 0; i < 256; ++i) {
            const float l = noise(random), r = noise(random);
            separate->buffer32(kInput, 0, 0)[i] = host->buffer32(kInput, 0, 0)[i] = l;
            separate->buffer32(kInput, 0, 1)[i] = host->buffer32(kInput, 0, 1)[i] = r;
        }
        separate->process(256);
        host->process(256);
        for (int32 c = 0; c < 2; ++c)
            for (int32 i = 0; i < 256; ++i)
                ASSERT_EQ(host->buffer32(kOutput, 0, c)[i], separate->buffer32(kOutput, 0, c)[i])
                    << "block " << block << " channel " << c << " sample " << i;
    }
}

} // namespace
