// The processor binding against a recording stand-in effect: state, parameters, buses, tables, outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "pluginterfaces/vst/vstspeaker.h"
#include "tests/plugin/EffectWrapperFixture.h"
#include "tests/plugin/StateBytes.h"
#include "tools/host/ByteStream.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// NaN and infinity go in as bypass values and as effect outputs, to check how the wrapper forces
// each into the unit range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class EffectWrapperTest : public EffectWrapperFixture {
protected:
    // Decodes the bytes the host gets from the wrapper right now, so each call sees the state as
    // of that moment.
    std::vector<double> savedState() { return stateValues(host->getState()); }
};

TEST_F(EffectWrapperTest, FreshStateHoldsNeverReceivedMarksAndPassesOnlyBypass)
{
    start();
    const std::vector<std::uint8_t> bytes = host->getState();
    // 312 bytes are 39 doubles of 8 bytes: 38 parameter slots and then the bypass value.
    ASSERT_EQ(bytes.size(), 312u);
    // Each parameter slot holds -1.0 until a value arrives, and the bypass slot starts at 0.0.
    std::vector<double> expected(38, -1.0);
    expected.push_back(0.0);
    EXPECT_EQ(stateValues(bytes), expected);

    // setState only stores the values; nothing reaches the effect until the next process call.
    ASSERT_EQ(host->setState(bytes), kResultOk);
    EXPECT_TRUE(log.parameters.empty()) << "the effect is only touched on the audio thread";
    host->process(16);
    // The -1.0 marks are not forwarded, so the only value the effect gets from a fresh state is
    // bypass (id 115) at 0.0.
    EXPECT_EQ(log.parameters, (std::vector<std::pair<int, double>>{{115, 0.0}}));
}

TEST_F(EffectWrapperTest, StateReachesEffectAtNextProcessWithBypassRounded)
{
    start();
    std::vector<double> values;
    // id / 37 spreads the 38 slots over 0..1: id 0 gives 0.0 and id 37 gives 1.0.
    for (int id = 0; id < 38; ++id)
        values.push_back(id / 37.0);
    values.push_back(0.6);
    ASSERT_EQ(host->setState(stateBytes(values)), kResultOk);
    // The stored bypass is already rounded: 0.6 reads back as 1.0.
    EXPECT_EQ(savedState().back(), 1.0) << "getState sees the new state at once";
    EXPECT_TRUE(log.parameters.empty());

    host->process(16);
    ASSERT_EQ(log.parameters.size(), 39u);
    for (int id = 0; id < 38; ++id)
        EXPECT_EQ(log.parameters[static_cast<std::size_t>(id)], std::make_pair(id, id / 37.0));
    // The effect is passed the unrounded 0.6 but is still switched to bypassed once.
    EXPECT_EQ(log.parameters.back(), std::make_pair(115, 0.6));
    EXPECT_EQ(log.bypassedCalls, 1);
    host->process(16);
    EXPECT_EQ(log.parameters.size(), 39u) << "a state is applied once";
}

TEST_F(EffectWrapperTest, BypassFromQueueOrStateIsClampedThenRounded)
{
    start();
    struct Case {
        double value;
        bool bypassed;
        double passed;
    };
    // Traced cases: 0.5 rounds up to bypassed but is passed unchanged; NaN and -3.0 become 0.0;
    // 7.0 and infinity are clamped to 1.0 and bypass.
    const Case cases[] = {{0.4, false, 0.4},  {0.5, true, 0.5}, {kNaN, false, 0.0},
                          {-3.0, false, 0.0}, {7.0, true, 1.0}, {kInf, true, 1.0}};
    for (const Case& c : cases) {
        for (bool fromState : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.value << (fromState ? " from a state" : " from a queue"));
            // The log is cleared per run so each case is judged on its own block.
            log.parameters.clear();
            log.bypassedCalls = 0;
            if (fromState) {
                // All 38 parameter slots are filled so the bypass value lands in the last position
                // of a full-length state.
                std::vector<double> values(38, 0.5);
                values.push_back(c.value);
                ASSERT_EQ(host->setState(stateBytes(values)), kResultOk);
            } else {
                host->inputChanges().add(115, c.value);
            }
            host->process(8);
            EXPECT_EQ(log.bypassedCalls, c.bypassed ? 1 : 0);
            ASSERT_FALSE(log.parameters.empty());
            EXPECT_EQ(log.parameters.back(), std::make_pair(115, c.passed));
            // The saved state keeps the rounded 0 or 1, not the value passed to the effect.
            EXPECT_EQ(savedState().back(), c.bypassed ? 1.0 : 0.0);
        }
    }
}

TEST_F(EffectWrapperTest, ShortOrEmptyStateChangesNothing)
{
    start();
    // A full state at 0.25, applied by one block, gives a known baseline to compare against after
    // the refused loads.
    ASSERT_EQ(host->setState(stateBytes(std::vector<double>(39, 0.25))), kResultOk);
    host->process(8);
    const std::vector<double> before = savedState();
    log.parameters.clear();

    // 20 doubles are too few parameters, so the state is refused.
    EXPECT_EQ(host->setState(stateBytes(std::vector<double>(20, 0.75))), kResultFalse);
    EXPECT_EQ(host->setState({}), kResultFalse);
    std::vector<std::uint8_t> ragged = stateBytes(std::vector<double>(38, 0.75));
    // Dropping 3 bytes leaves the last double incomplete, so the state is refused as well.
    ragged.resize(ragged.size() - 3);
    EXPECT_EQ(host->setState(ragged), kResultFalse);
    // A null stream is an invalid argument, unlike a short one, which is just refused.
    EXPECT_EQ(wrapper->setState(nullptr), kInvalidArgument);
    host->process(8);
    // None of the refused loads changed the cache or reached the effect.
    EXPECT_EQ(savedState(), before);
    EXPECT_TRUE(log.parameters.empty());

    // The bypass value is optional.
    ASSERT_EQ(host->setState(stateBytes(std::vector<double>(38, 0.75))), kResultOk);
    // With only 38 doubles, the bypass reads as 0.0 and the parameters take the new 0.75.
    EXPECT_EQ(savedState().back(), 0.0);
    EXPECT_EQ(savedState().front(), 0.75);
}

TEST_F(EffectWrapperTest, StateToAStreamThatRunsFullFails)
{
    Kelvorn::Host::ByteStream full;
    // A 100-byte limit is smaller than the 312-byte state, so writing runs out partway.
    full.setWriteLimit(100);
    EXPECT_EQ(wrapper->getState(&full), kResultFalse);
    // A null stream gives kResultFalse here, where setState gives kInvalidArgument.
    EXPECT_EQ(wrapper->getState(nullptr), kResultFalse);
}

TEST_F(EffectWrapperTest, ChangesWithoutAudioBusesReachEffectAndCache)
{
    start();
    auto& changes = host->inputChanges();
    changes.add(15, 0.3);
    changes.add(15, 0.4); // only the last point of a queue counts
    changes.add(38, 0.5);
    // Ids 38 and 150 lie outside the 38 cached slots, but they are still forwarded to the effect.
    changes.add(150, 0.6);
    changes.add(3, 0.7);
    changes.queueAt(3)->setFailing(true); // an unreadable queue is skipped
    int32 index = 0;
    changes.addParameterData(4, index); // a queue without points too
    // Parameters are delivered with no audio buses, so the effect's process is never called.
    host->flushParameters();

    // Order of arrival is kept; id 3 (unreadable) and id 4 (no points) are missing.
    EXPECT_EQ(log.parameters, (std::vector<std::pair<int, double>>{{15, 0.4}, {38, 0.5}, {150, 0.6}}));
    EXPECT_EQ(log.processCalls, 0);
    EXPECT_EQ(host->outputChanges().getParameterCount(), 0) << "no outputs and no heartbeat without buses";
    const std::vector<double> state = savedState();
    // Only id 15 falls inside the cached slots; id 38 is beyond them and leaves no trace.
    for (int id = 0; id < 38; ++id)
        EXPECT_EQ(state[static_cast<std::size_t>(id)], id == 15 ? 0.4 : -1.0) << id;
}

TEST_F(EffectWrapperTest, HeartbeatRisesPerBlockAndWrapsAtBlock1000)
{
    start();
    // The expected value is built with the same steps as the wrapper's counter: add 0.001 per
    // block and reset to 0 once above 1. The exact comparison relies on that same floating-point
    // sum.
    double expected = 0.0;
    for (int block = 1; block <= 1001; ++block) {
        host->process(1);
        ParamValue beat = -1.0;
        ASSERT_TRUE(host->outputChanges().lastValue(159, beat)) << block;
        expected += 0.001;
        if (expected > 1.0)
            expected = 0.0;
        ASSERT_EQ(beat, expected) << block;
        if (block == 999) {
            EXPECT_NEAR(beat, 0.999, 1e-12);
        }
        if (block == 1000) {
            // After 1000 additions the sum lies just above 1.0, so block 1000 already wraps to 0
            // and block 1001 gives 0.001.
            EXPECT_EQ(beat, 0.0);
        }
    }
}

TEST_F(EffectWrapperTest, OutputValuesAreForcedIntoUnitRange)
{
    // Outputs are set before start so the first block reports them.
    effect->outputs = {{42, kNaN}, {43, -1.0}, {44, 2.0}, {45, kInf}, {46, 0.3}, {114, -kInf}, {120, 0.5}};
    start();
    host->process(8);
    // Non-finite values become 0.0 whatever their sign, even +infinity; finite values are clamped,
    // so 2.0 becomes 1.0.
    const std::pair<ParamID, double> expected[] = {{42, 0.0}, {43, 0.0}, {44, 1.0}, {45, 0.0}, {46, 0.3}, {114, 0.0}};
    for (auto [id, value] : expected) {
        ParamValue sent = -1.0;
        ASSERT_TRUE(host->outputChanges().lastValue(id, sent)) << id;
        EXPECT_EQ(sent, value) << id;
    }
    ParamValue unused = 0.0;
    EXPECT_FALSE(host->outputChanges().lastValue(120, unused)) << "only ids 0..114 are asked";
    // Seven queues: six clamped outputs plus heartbeat id 159; id 120 is dropped.
    EXPECT_EQ(host->outputChanges().getParameterCount(), 7); // six outputs and the heartbeat
}

TEST_F(EffectWrapperTest, ProcessContextRequirementsCoverTheTimeInfo)
{
    using R = IProcessContextRequirements;
    const uint32 flags = wrapper->getProcessContextRequirements();
    for (uint32 needed :
         {R::kNeedTempo, R::kNeedProjectTimeMusic, R::kNeedBarPositionMusic, R::kNeedCycleMusic, R::kNeedTimeSignature,
          R::kNeedSystemTime, R::kNeedContinousTimeSamples, R::kNeedTransportState})
        EXPECT_TRUE(flags & needed) << needed;
}

TEST_F(EffectWrapperTest, SecondInitializeIsRefusedAndAddsNoBuses)
{
    // The fixture has already initialized the component, so a second call is refused.
    EXPECT_EQ(host->initialize(), kResultFalse);
    EXPECT_EQ(wrapper->getBusCount(kAudio, kInput), 2);
    EXPECT_EQ(wrapper->getBusCount(kAudio, kOutput), 1);
    ASSERT_EQ(host->terminate(), kResultOk);
    EXPECT_EQ(host->initialize(), kResultOk) << "after terminate the component can start again";
}

TEST_F(EffectWrapperTest, SetUpAndActivationResetTheEffectAndKeepTheCache)
{
    // A value sent before start only fills the cache.
    host->inputChanges().add(2, 0.9);
    host->flushParameters();
    start();
    EXPECT_EQ(log.sampleRate, 48000.0);
    EXPECT_EQ(log.resets, 2); // set-up, then activation
    // Neither reset clears the cached value.
    EXPECT_EQ(savedState()[2], 0.9);
    EXPECT_EQ(wrapper->getTailSamples(), kInfiniteTail);
    EXPECT_EQ(wrapper->canProcessSampleSize(kSample64), kResultOk);
    EXPECT_EQ(wrapper->canProcessSampleSize(7), kResultFalse);
    ProcessSetup odd{kRealtime, 7, 64, 48000.0};
    // An unknown symbolic sample size is refused at set-up as well.
    EXPECT_EQ(wrapper->setupProcessing(odd), kResultFalse);
}

} // namespace
