// The processor binding under a careless host: odd blocks, states with values no processor writes, bare messages.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "pluginterfaces/vst/ivstmessage.h"
#include "tests/plugin/EffectWrapperFixture.h"
#include "tests/plugin/HostMessageStubs.h"
#include "tests/plugin/StateBytes.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// A quiet NaN never compares equal to anything, so the tests below check how it is refused or
// clamped and never compare a result with it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// kFrames is both the maximum block given to start and the length of every output channel, so the
// blocks built here never exceed the set-up in force.
constexpr int32 kFrames = 8;

class ProcessorHostSafetyTest : public EffectWrapperFixture {
protected:
    // One stereo output bus of kFrames, filled with a mark the host left there.
    void prepareOutput(int32 sampleSize)
    {
        // The mark 0.75 is neither 0 nor what FakeEffect writes for it (2 × 0.75 = 1.5), so a
        // cleared output and a processed block both differ from it.
        for (auto& channel : out32)
            channel.assign(kFrames, 0.75f);
        for (auto& channel : out64)
            channel.assign(kFrames, 0.75);
        pointers32[0] = out32[0].data();
        pointers32[1] = out32[1].data();
        pointers64[0] = out64[0].data();
        pointers64[1] = out64[1].data();
        // Value-initialising output and data drops pointers and counts left by an earlier call, so
        // each block starts with no inputs and no parameter lists.
        output = AudioBusBuffers{};
        output.numChannels = 2;
        // Only the pointer table matching the named sample size is assigned; the other vectors are
        // still filled with the mark, but no table points at them.
        if (sampleSize == kSample64)
            output.channelBuffers64 = pointers64;
        else
            output.channelBuffers32 = pointers32;
        data = ProcessData{};
        data.symbolicSampleSize = sampleSize;
        data.numSamples = kFrames;
        data.numOutputs = 1;
        data.outputs = &output;
    }
    // The exact comparison reads the vectors of data.symbolicSampleSize, so it must follow
    // prepareOutput; a mark of 0.0 checks that the outputs were cleared.
    bool outputsHold(double mark)
    {
        for (int c = 0; c < 2; ++c)
            for (int32 i = 0; i < kFrames; ++i) {
                const double sample = data.symbolicSampleSize == kSample64 ? out64[c][i] : double(out32[c][i]);
                if (sample != mark)
                    return false;
            }
        return true;
    }

    std::vector<float> out32[2];
    std::vector<double> out64[2];
    float* pointers32[2] = {};
    double* pointers64[2] = {};
    AudioBusBuffers output{};
    ProcessData data{};
};

TEST_F(ProcessorHostSafetyTest, ABlockOfAnotherSampleSizeThanSetUpIsRefusedUntouched)
{
    // Both directions of mismatch are tried: set up for 32-bit and sent 64-bit, then the reverse.
    for (const auto& [setUp, sent] : {std::pair{kSample32, kSample64}, std::pair{kSample64, kSample32}}) {
        SCOPED_TRACE(setUp);
        start(kFrames, setUp);
        prepareOutput(sent);
        // The input shares the output's pointers, so if the block ran, FakeEffect would write 1.5
        // over the mark in place and outputsHold(0.75) would fail.
        AudioBusBuffers input = output; // the host's own buffers as input: the mark goes through if processed
        data.numInputs = 1;
        data.inputs = &input;
        log.processCalls = 0;
        EXPECT_EQ(wrapper->process(data), kResultFalse);
        EXPECT_EQ(log.processCalls, 0);
        EXPECT_TRUE(outputsHold(0.75));
        // A block of parameter changes alone still passes, whatever sample size it names.
        ProcessData flush{};
        // flush has zero samples and no buses, only a sample size that differs from the set-up.
        flush.symbolicSampleSize = sent;
        EXPECT_EQ(wrapper->process(flush), kResultOk);
        // Stopping lets the next pass set up again with the other sample size.
        host->stop();
    }
}

TEST_F(ProcessorHostSafetyTest, ASetUpThatCannotBeProcessedIsRefusedAndTheOneInForceStays)
{
    start(kFrames);
    host->stop();
    // Resets are counted from here, so the earlier start and stop do not count against the
    // refusals.
    const int resetsBefore = log.resets;
    const double denormal = std::numeric_limits<double>::denorm_min();
    const struct {
        double rate;
        int32 maxBlock;
    } refused[] = {{0.0, 64},      {-48000.0, 64}, {kNaN, 64},   {kInf, 64},   {-kInf, 64},
                   {denormal, 64}, {0.5, 64},      {48000.0, 0}, {48000.0, -1}};
    for (const auto& c : refused) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.maxBlock << " frames");
        // The fields are processMode, symbolicSampleSize, maxSamplesPerBlock and sampleRate, in
        // that order.
        ProcessSetup setup{kRealtime, kSample32, c.maxBlock, c.rate};
        EXPECT_EQ(wrapper->setupProcessing(setup), kInvalidArgument);
        EXPECT_EQ(log.resets, resetsBefore) << "a refused set-up leaves the effect alone";
    }
    // The set-up in force before the refusals still runs blocks of its size at its rate.
    ASSERT_EQ(host->start(), kResultOk);
    // The rate of the first start is still the one the effect holds, because no refused set-up
    // reached it.
    EXPECT_EQ(log.sampleRate, 48000.0);
    prepareOutput(kSample32);
    EXPECT_EQ(wrapper->process(data), kResultOk);
    host->stop();

    // Any finite rate of at least 1 Hz is taken; the effect clamps it to its own range.
    for (double rate : {1.0, 22050.0, 1.0e6}) {
        // A maximum block of a single frame is accepted along with each of these rates.
        ProcessSetup setup{kRealtime, kSample32, 1, rate};
        EXPECT_EQ(wrapper->setupProcessing(setup), kResultOk) << rate;
    }
}

TEST_F(ProcessorHostSafetyTest, ABlockWithoutInputsClearsTheOutputs)
{
    for (const int32 sampleSize : {kSample32, kSample64}) {
        SCOPED_TRACE(sampleSize);
        start(kFrames, sampleSize);
        // Both zero input buses and one announced bus with a null array must clear the outputs.
        for (const int32 numInputs : {0, 1}) {
            prepareOutput(sampleSize);
            data.numInputs = numInputs; // one input bus announced, but no array of them
            data.inputs = nullptr;
            EXPECT_EQ(wrapper->process(data), kResultOk);
            EXPECT_TRUE(outputsHold(0.0)) << numInputs << " input buses";
        }
        host->stop();
    }
}

TEST_F(ProcessorHostSafetyTest, StateValuesAreClampedWhenReadAndNaNCountsAsNeverReceived)
{
    start();
    const struct {
        double stored;
        double kept; // what getState writes back; -1 is "never received"
    } cases[] = {{kNaN, -1.0}, {-1.0, -1.0},   {kInf, 1.0},  {-kInf, 0.0}, {5.0, 1.0},
                 {-0.5, 0.0},  {1.5e300, 1.0}, {0.25, 0.25}, {0.0, 0.0},   {1.0, 1.0}};
    std::vector<double> values;
    for (const auto& c : cases)
        values.push_back(c.stored);
    // Ids 10..37 get 0.5, already within range, and id 38 is pushed as 0.0, which makes the 39
    // values the size check expects.
    values.resize(38, 0.5);
    values.push_back(0.0);
    ASSERT_EQ(host->setState(stateBytes(values)), kResultOk);
    const std::vector<double> saved = stateValues(host->getState());
    ASSERT_EQ(saved.size(), 39u);
    for (std::size_t id = 0; id < std::size(cases); ++id)
        EXPECT_EQ(saved[id], cases[id].kept) << "stored " << cases[id].stored;

    // Processing a block passes the loaded values to the effect through setParameter; only ids
    // below 38 are held to the unit range.
    host->process(kFrames);
    for (const auto& [id, value] : log.parameters)
        if (id < 38) {
            EXPECT_TRUE(value >= 0.0 && value <= 1.0) << "id " << id << " got " << value;
        }
}

TEST_F(ProcessorHostSafetyTest, MessagesWithoutAttributesAreDeclined)
{
    // BareMessage returns null from getAttributes, so the wrapper has no text to read; a null
    // message itself is an invalid argument.
    vt_test::BareMessage text("TextMessage");
    EXPECT_EQ(wrapper->notify(&text), kResultFalse);
    EXPECT_EQ(wrapper->notify(nullptr), kInvalidArgument);
}

} // namespace
