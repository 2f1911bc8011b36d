// What a host's conformance suite asks of a processor, through the real bundle and our host.
#include <cmath>
#include <limits>
#include <random>

#include "pluginterfaces/vst/vstspeaker.h"
#include "tests/bundle/BundleFixture.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using Kelvorn::Host::ProcessorHost;

namespace {

// Picks the host's 64-bit buffer when Sample is 8 bytes wide (double), otherwise the 32-bit one.
template <typename Sample> Sample* channel(ProcessorHost& host, BusDirection dir, int32 bus, int32 index)
{
    if constexpr (sizeof(Sample) == 8)
        return host.buffer64(dir, bus, index);
    else
        return host.buffer32(dir, bus, index);
}

// Noise into every input channel, then true when every output sample is finite.
template <typename Sample> bool processNoise(ProcessorHost& host, int32 frames, std::mt19937& random)
{
    // Noise spans -1..1; drawing from the caller's generator keeps each run of a test repeatable.
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    for (int32 bus = 0; bus < host.busCount(kInput); ++bus)
        for (int32 c = 0; c < host.channelCount(kInput, bus); ++c)
            for (int32 i = 0; i < frames; ++i)
                channel<Sample>(host, kInput, bus, c)[i] = Sample(noise(random));
    // A refused process call fails the block just like a non-finite sample.
    if (host.process(frames) != kResultOk)
        return false;
    for (int32 bus = 0; bus < host.busCount(kOutput); ++bus)
        for (int32 c = 0; c < host.channelCount(kOutput, bus); ++c)
            for (int32 i = 0; i < frames; ++i)
                if (!std::isfinite(channel<Sample>(host, kOutput, bus, c)[i]))
                    return false;
    return true;
}

TEST_F(BundleTest, EveryBlockSizeUpToTheMaximumIn32And64Bit)
{
    // A fixed seed, so a failure repeats with the same noise.
    std::mt19937 random(7);
    for (int32 size : {kSample32, kSample64}) {
        // A fresh processor for each sample size, started with 128, the largest block the loop
        // below reaches.
        auto processor = makeProcessor();
        start(*processor, 44100.0, 128, size);
        // Starts with an empty block of 0 frames and tries every size up to 128.
        for (int32 frames = 0; frames <= 128; ++frames) {
            const bool finite = size == kSample64 ? processNoise<double>(*processor, frames, random)
                                                  : processNoise<float>(*processor, frames, random);
            ASSERT_TRUE(finite) << "block of " << frames << (size == kSample64 ? " in 64 bit" : " in 32 bit");
        }
    }
}

TEST_F(BundleTest, OddSampleRatesAndBlockSizesAreSafe)
{
    std::mt19937 random(9);
    const double rates[] = {8000.0, 22050.0, 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(), 1e9, 768000.0};
    for (double rate : rates) {
        auto processor = makeProcessor();
        // The fields are mode, sample size, a maximum block of 0 and the rate; a maximum block of
        // 0 must be refused whatever the rate.
        ProcessSetup noBlocks{kRealtime, kSample32, 0, rate};
        EXPECT_EQ(processor->processor()->setupProcessing(noBlocks), kInvalidArgument) << rate;
        // A rate that is no finite number of at least 1 Hz is refused; the set-up in force before (the
        // start-up one) keeps processing. Every other rate is taken and clamped to the effect's range.
        const bool usable = std::isfinite(rate) && rate >= 1.0;
        // For example 0, -48000 and NaN must return kInvalidArgument, while 8000 and 1e9 are
        // accepted.
        ASSERT_EQ(processor->setup(rate, 300), usable ? kResultOk : kInvalidArgument) << rate;
        processor->prepareBuses(false, 1000);
        processor->start();
        for (int32 frames : {300, 1000, 1}) // longer blocks than announced too
            ASSERT_TRUE(processNoise<float>(*processor, frames, random)) << "rate " << rate << ", block " << frames;
    }
}

TEST_F(BundleTest, SilenceFlagsAndInactiveBusesAreSafe)
{
    start(*host);
    std::mt19937 random(1);
    // With silence flags set, the noise in the buffers must still give finite output.
    host->setSilenceFlags(true);
    EXPECT_TRUE(processNoise<float>(*host, 256, random));
    host->setSilenceFlags(false);
    host->setNullBuffers(kInput, 1, true); // side chain handed without buffers
    EXPECT_TRUE(processNoise<float>(*host, 256, random));
    // With no main input either, the processor must write silence itself; the 5.0 markers at
    // sample 10 show whether it did.
    host->setNullBuffers(kInput, 0, true); // even the main input
    for (int32 c = 0; c < 2; ++c)
        host->buffer32(kOutput, 0, c)[10] = 5.0f;
    EXPECT_EQ(host->process(256), kResultOk);
    EXPECT_EQ(host->buffer32(kOutput, 0, 0)[10], 0.0f);
    EXPECT_EQ(host->buffer32(kOutput, 0, 1)[10], 0.0f);
    // Even with no output buffers the call must succeed.
    host->setNullBuffers(kOutput, 0, true);
    EXPECT_EQ(host->process(256), kResultOk);
}

TEST_F(BundleTest, RepeatedActivationAndProcessingToggles)
{
    std::mt19937 random(3);
    // 96 kHz with 64-frame blocks, set up once for all rounds.
    ASSERT_EQ(host->setup(96000.0, 64), kResultOk);
    host->prepareBuses();
    // Four activation rounds, each with three processing on and off toggles and one 64-frame block
    // per toggle.
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(host->setActive(true), kResultOk);
        for (int toggle = 0; toggle < 3; ++toggle) {
            host->setProcessing(true);
            ASSERT_TRUE(processNoise<float>(*host, 64, random));
            host->setProcessing(false);
        }
        ASSERT_EQ(host->setActive(false), kResultOk);
    }
}

TEST_F(BundleTest, StateRoundTripsAndAnEmptyStreamIsRefused)
{
    start(*host);
    for (ParamID id = 0; id < 38; ++id)
        host->inputChanges().add(id, (id % 7) / 6.0);
    // One more parameter, outside 0..37, changes in the same block.
    host->inputChanges().add(115, 1.0);
    // The changes take effect through a process call before the state is read.
    host->process(64);
    const auto saved = host->getState();
    // The saved state has a fixed size of 312 bytes.
    ASSERT_EQ(saved.size(), 312u);

    auto other = makeProcessor();
    ASSERT_EQ(other->setState(saved), kResultOk);
    // Restoring into a fresh processor gives back the same bytes.
    EXPECT_EQ(other->getState(), saved);
    // An empty stream is refused and leaves the state restored before it in place.
    EXPECT_NE(other->setState({}), kResultOk);
    EXPECT_EQ(other->getState(), saved);
}

TEST_F(BundleTest, ArrangementQueriesMatchWhatWasAccepted)
{
    // One mono and one stereo input, one stereo output.
    SpeakerArrangement ins[] = {SpeakerArr::kMono, SpeakerArr::kStereo}, outs[] = {SpeakerArr::kStereo};
    ASSERT_EQ(host->processor()->setBusArrangements(ins, 2, outs, 1), kResultOk);
    // Indexed by BusDirection, where kInput is 0 and kOutput is 1.
    std::vector<SpeakerArrangement> queried[2];
    for (BusDirection dir : {kInput, kOutput}) {
        for (int32 i = 0; i < host->component()->getBusCount(kAudio, dir); ++i) {
            SpeakerArrangement arrangement = 0;
            ASSERT_EQ(host->processor()->getBusArrangement(dir, i, arrangement), kResultTrue);
            BusInfo info{};
            ASSERT_EQ(host->component()->getBusInfo(kAudio, dir, i, info), kResultTrue);
            // Each reported arrangement must carry as many channels as the bus info gives.
            EXPECT_EQ(SpeakerArr::getChannelCount(arrangement), info.channelCount);
            queried[dir].push_back(arrangement);
        }
    }
    EXPECT_EQ(queried[kInput], (std::vector<SpeakerArrangement>{SpeakerArr::kMono, SpeakerArr::kStereo}));
    // Asking again for what the processor reports is accepted and changes nothing.
    ASSERT_EQ(host->processor()->setBusArrangements(queried[kInput].data(), 2, queried[kOutput].data(), 1), kResultOk);
    SpeakerArrangement arrangement = 0;
    // Only two input buses exist, so index 2 must be refused, and so must activating input bus 5.
    EXPECT_NE(host->processor()->getBusArrangement(kInput, 2, arrangement), kResultTrue);
    EXPECT_NE(host->component()->activateBus(kAudio, kInput, 5, true), kResultTrue);
}

TEST_F(BundleTest, TerminateWithoutDeactivation)
{
    // The processor is left active and processing when terminate is called.
    start(*host);
    std::mt19937 random(5);
    ASSERT_TRUE(processNoise<float>(*host, 256, random));
    EXPECT_EQ(host->terminate(), kResultOk);
    // After terminate it must still be able to initialise again.
    EXPECT_EQ(host->initialize(), kResultOk) << "initialise again after terminate";
}

} // namespace
