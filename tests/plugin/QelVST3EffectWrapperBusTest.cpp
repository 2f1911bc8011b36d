// The processor binding's bus layouts, channel tables, in-place buffers and allocation-free process.
#include <gtest/gtest.h>

#include <string>

#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "tests/plugin/EffectWrapperFixture.h"
#include "tests/plugin/StateBytes.h"
#include "tests/support/CountingNewDelete.h"

using Kelvorn::Testing::allocationCount;

using namespace Steinberg;
using namespace Steinberg::Vst;
using Kelvorn::Host::ProcessorHost;

namespace {

class EffectWrapperBusTest : public EffectWrapperFixture {
protected:
    // Besides collecting the ASCII names, this checks that each bus's arrangement has as many
    // channels as its BusInfo reports.
    std::vector<std::string> busNames(BusDirection dir)
    {
        std::vector<std::string> names;
        for (int32 i = 0; i < wrapper->getBusCount(kAudio, dir); ++i) {
            BusInfo info{};
            wrapper->getBusInfo(kAudio, dir, i, info);
            // Conversion writes at most 128 characters, and the zero-initialised 129th byte keeps
            // the name terminated.
            char name[129] = {};
            UString(info.name, 128).toAscii(name, 128);
            names.push_back(name);
            SpeakerArrangement arrangement = 0;
            EXPECT_EQ(wrapper->getBusArrangement(dir, i, arrangement), kResultTrue);
            EXPECT_EQ(SpeakerArr::getChannelCount(arrangement), info.channelCount) << name;
        }
        return names;
    }
    // These return the host's own 32-bit buffer pointers, which are compared by identity with
    // those FakeEffect logged.
    const void* in(int32 bus, int32 channel) { return host->buffer32(kInput, bus, channel); }
    const void* out(int32 bus, int32 channel) { return host->buffer32(kOutput, bus, channel); }
};

using Names = std::vector<std::string>;

TEST_F(EffectWrapperBusTest, ArrangementRequestsGiveTheNamedLayoutsOrAreRefused)
{
    const SpeakerArrangement mono = SpeakerArr::kMono, stereo = SpeakerArr::kStereo, surround = SpeakerArr::k51;
    const Names initialIn{"AudioInput", "SideChainIn"}, initialOut{"AudioOutput"};
    const Names sixIn{"Main Input L", "Main Input R", "Auxiliary Input L", "Auxiliary Input R"};
    const Names sixOut{"Main Output L", "Main Output R"};
    struct Case {
        std::vector<SpeakerArrangement> ins, outs;
        tresult result;
        Names inNames, outNames;
    };
    // The accepted layouts are stereo with mono, mono with stereo, and stereo with an empty side
    // chain, which drops the side-chain bus; a single stereo pair or four and two mono buses give
    // the four mono inputs and two mono outputs named here; any refused request keeps the initial
    // names.
    const Case cases[] = {
        {{stereo, mono}, {stereo}, kResultOk, {"Stereo In", "Mono Aux In"}, {"Stereo Out"}},
        {{mono, stereo}, {mono}, kResultOk, {"Mono In", "Stereo Aux In"}, {"Mono Out"}},
        {{stereo, SpeakerArr::kEmpty}, {stereo}, kResultOk, {"Stereo In"}, {"Stereo Out"}},
        {{stereo}, {stereo}, kResultOk, sixIn, sixOut},
        {{mono, mono, mono, mono}, {mono, mono}, kResultOk, sixIn, sixOut},
        {{surround, mono}, {stereo}, kResultFalse, initialIn, initialOut},
        {{stereo, surround}, {stereo}, kResultFalse, initialIn, initialOut},
        {{stereo, mono}, {surround}, kResultFalse, initialIn, initialOut},
        {{stereo, mono, mono}, {stereo}, kResultFalse, initialIn, initialOut},
        {{surround}, {stereo}, kResultFalse, initialIn, initialOut},
        {{}, {stereo}, kResultFalse, initialIn, initialOut},
    };
    for (const Case& c : cases) {
        // Calling SetUp again gives each case a fresh wrapper and host, starting from the initial
        // layout.
        SetUp();
        // The requests are copied because setBusArrangements takes non-const pointers.
        auto ins = c.ins;
        auto outs = c.outs;
        EXPECT_EQ(wrapper->setBusArrangements(ins.data(), static_cast<int32>(ins.size()), outs.data(),
                                              static_cast<int32>(outs.size())),
                  c.result)
            << c.ins.size() << " in, " << c.outs.size() << " out";
        EXPECT_EQ(busNames(kInput), c.inNames);
        EXPECT_EQ(busNames(kOutput), c.outNames);
    }
}

TEST_F(EffectWrapperBusTest, InitialLayoutFeedsStereoMainAndMonoSideChain)
{
    start();
    host->process(8);
    // Table entries 0 and 1 are the main L and R, entry 2 is the side chain's only channel, and
    // entry 3 stays null because the side chain is mono.
    EXPECT_EQ(log.inputs[0], in(0, 0));
    EXPECT_EQ(log.inputs[1], in(0, 1));
    EXPECT_EQ(log.inputs[2], in(1, 0));
    EXPECT_EQ(log.inputs[3], nullptr);
    EXPECT_EQ(log.outputs[0], out(0, 0));
    EXPECT_EQ(log.outputs[1], out(0, 1));

    wrapper->activateBus(kAudio, kInput, 1, false);
    host->process(8);
    EXPECT_EQ(log.inputs[2], nullptr) << "an inactive side chain gives no buffers";
}

TEST_F(EffectWrapperBusTest, MonoMainInputLeavesMainRightNull)
{
    SpeakerArrangement ins[] = {SpeakerArr::kMono, SpeakerArr::kStereo}, outs[] = {SpeakerArr::kMono};
    ASSERT_EQ(wrapper->setBusArrangements(ins, 2, outs, 1), kResultOk);
    // Passing all as true activates the side chain too, so its two channels reach entries 2 and 3.
    start(64, kSample32, 0, true);
    host->process(8);
    EXPECT_EQ(log.inputs[0], in(0, 0));
    // With a mono main input, entry 1 is null; FakeEffect then reads channel 0 for both outputs,
    // and a mono output leaves out[1] null.
    EXPECT_EQ(log.inputs[1], nullptr);
    EXPECT_EQ(log.inputs[2], in(1, 0));
    EXPECT_EQ(log.inputs[3], in(1, 1));
    EXPECT_EQ(log.outputs[1], nullptr);
}

TEST_F(EffectWrapperBusTest, DualMonoSideChainFollowsAuxiliaryBusTwo)
{
    SpeakerArrangement ins[] = {SpeakerArr::kStereo}, outs[] = {SpeakerArr::kStereo};
    ASSERT_EQ(wrapper->setBusArrangements(ins, 1, outs, 1), kResultOk);
    // The default start activates only the main buses, so buses 0 and 1 are then activated in both
    // directions by hand.
    start();
    for (int32 bus : {0, 1}) {
        wrapper->activateBus(kAudio, kInput, bus, true);
        wrapper->activateBus(kAudio, kOutput, bus, true);
    }
    host->process(8);
    EXPECT_EQ(log.inputs[0], in(0, 0));
    // In the six-mono layout, input bus 1 is main right, so entry 1 points at that bus's channel
    // 0.
    EXPECT_EQ(log.inputs[1], in(1, 0));
    EXPECT_EQ(log.inputs[2], nullptr) << "main input R active, side chain not";
    EXPECT_EQ(log.outputs[1], out(1, 0));
    wrapper->activateBus(kAudio, kInput, 2, true);
    wrapper->activateBus(kAudio, kInput, 3, true);
    host->process(8);
    EXPECT_EQ(log.inputs[2], in(2, 0));
    EXPECT_EQ(log.inputs[3], in(3, 0));

    // A refused request keeps the six mono buses and the tables that go with them.
    SpeakerArrangement three[] = {SpeakerArr::kMono, SpeakerArr::kMono, SpeakerArr::kMono};
    // Three mono inputs are refused, and the block after it still finds main right on bus 1.
    EXPECT_EQ(wrapper->setBusArrangements(three, 3, outs, 1), kResultFalse);
    host->process(8);
    EXPECT_EQ(log.inputs[1], in(1, 0));
}

TEST_F(EffectWrapperBusTest, MissingMainInputOrOutputGivesSilenceWithoutTheEffect)
{
    start();
    for (auto [dir, bus] : {std::pair{kInput, 0}, std::pair{kOutput, 0}}) {
        // Both null flags are cleared on each pass, so only the bus under test has null buffers.
        host->setNullBuffers(kInput, 0, false);
        host->setNullBuffers(kOutput, 0, false);
        host->setNullBuffers(dir, bus, true);
        // The output is filled with 1.0 only where buffers exist, so a cleared output shows as
        // 0.0.
        for (int32 c = 0; c < 2; ++c)
            if (float* o = host->buffer32(kOutput, 0, c))
                std::fill(o, o + 8, 1.0f);
        log.processCalls = 0;
        EXPECT_EQ(host->process(8), kResultOk);
        EXPECT_EQ(log.processCalls, 0);
        // Only a missing input has a cleared output to check; with a missing output, the check is
        // that the effect did not run.
        if (dir == kInput) {
            for (int32 c = 0; c < 2; ++c)
                EXPECT_EQ(host->buffer32(kOutput, 0, c)[3], 0.0f);
        }
    }
}

TEST_F(EffectWrapperBusTest, ZeroAndNegativeSampleCountsDoNotRunTheEffect)
{
    start();
    // Both calls return kResultOk without calling the effect, which is what the zero process count
    // shows.
    EXPECT_EQ(host->process(0), kResultOk);
    EXPECT_EQ(host->process(-5), kResultOk);
    EXPECT_EQ(log.processCalls, 0);
}

// Output = 2 x the other input channel; in-place buffers must give what separate buffers give,
// also for blocks longer than the set-up's maximum.
template <typename Sample> std::vector<Sample> runSwap(ProcessorHost& host, bool inPlace, int32 frames)
{
    // The in-place flag is set before the buffers are fetched and filled, so buffer returns the
    // layout that flag selects.
    host.setInPlace(inPlace);
    auto buffer = [&](BusDirection dir, int32 channel) -> Sample* {
        if constexpr (sizeof(Sample) == 8)
            return host.buffer64(dir, 0, channel);
        else
            return host.buffer32(dir, 0, channel);
    };
    for (int32 i = 0; i < frames; ++i) {
        // Left is i + 1 and right is -(i + 1)/2, so output left is -(i + 1) (-1 at frame 0) and
        // output right is 2(i + 1); in place, FakeEffect overwrites the left input before reading
        // it.
        buffer(kInput, 0)[i] = Sample(i + 1);
        buffer(kInput, 1)[i] = -Sample(i + 1) / 2;
    }
    host.process(frames);
    // The result holds all of output left, then all of output right.
    std::vector<Sample> result(buffer(kOutput, 0), buffer(kOutput, 0) + frames);
    result.insert(result.end(), buffer(kOutput, 1), buffer(kOutput, 1) + frames);
    return result;
}

TEST_F(EffectWrapperBusTest, InPlaceBuffersGiveTheSameResult32)
{
    // The host's buffers hold 300 frames, while the set-up's maximum block is 64, so the 300-frame
    // block is longer than the maximum.
    start(64, kSample32, 300);
    for (int32 frames : {1, 64, 300}) {
        const auto separate = runSwap<float>(*host, false, frames);
        EXPECT_EQ(separate[0], -1.0f);
        EXPECT_EQ(runSwap<float>(*host, true, frames), separate) << frames;
    }
}

TEST_F(EffectWrapperBusTest, InPlaceBuffersGiveTheSameResult64)
{
    start(64, kSample64, 300);
    for (int32 frames : {1, 64, 300}) {
        const auto separate = runSwap<double>(*host, false, frames);
        EXPECT_EQ(runSwap<double>(*host, true, frames), separate) << frames;
    }
    // The count confirms that the 64-bit set-up reached process64 rather than the 32-bit path.
    EXPECT_GT(log.process64Calls, 0);
}

TEST_F(EffectWrapperBusTest, ProcessAllocatesNothing)
{
    // With output values reported for ids 42 and 53, the measured blocks also go through the
    // output-parameter path.
    effect->outputs = {{42, 0.5}, {53, 1.0}};
    start(128, kSample64);
    host->setInPlace(true);
    host->process(128); // the host sizes its own lists on the first block
    // The state and the two parameter changes are queued before counting, so the work they cause
    // happens inside the measured blocks.
    host->setState(stateBytes(std::vector<double>(39, 0.5)));
    host->inputChanges().add(15, 0.3);
    host->inputChanges().add(115, 1.0);
    log.parameters.reserve(256); // the stand-in's own log must not count
    // Two blocks are measured, so the second one is checked as well as the first.
    const long before = allocationCount();
    host->process(128);
    host->process(128);
    // Any allocation in either measured block changes the count and fails the test.
    EXPECT_EQ(allocationCount(), before);
}

} // namespace
