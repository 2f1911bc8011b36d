// Transport adapter: no record without a context, every field copied, the filter ignored.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "plugin/QelVST3MasterAudioEffect.h"

namespace {

using Steinberg::Vst::ProcessContext;

// Every field gets a distinct value so a swapped or truncated copy shows.
ProcessContext makeContext()
{
    ProcessContext c{};
    c.state = ProcessContext::kPlaying | ProcessContext::kTempoValid | ProcessContext::kProjectTimeMusicValid;
    c.sampleRate = 48000.0;
    // Both times exceed the 32-bit range yet stay exact in a double, so a narrowing copy would
    // fail the checks.
    c.projectTimeSamples = 1234567890123LL;
    c.systemTime = 9876543210987LL;
    c.continousTimeSamples = 42;
    c.projectTimeMusic = 17.25;
    c.barPositionMusic = 16.0;
    c.cycleStartMusic = 8.0;
    c.cycleEndMusic = 24.0;
    c.tempo = 132.5;
    c.timeSigNumerator = 7;
    c.timeSigDenominator = 8;
    // A negative offset checks that the sign survives the copy.
    c.smpteOffsetSubframes = -80;
    c.frameRate.framesPerSecond = 30;
    c.frameRate.flags = 3;
    c.samplesToNextClock = 11;
    return c;
}

TEST(QelVST3MasterAudioEffect, NoRecordWithoutAContext)
{
    // Before any context is set there is no record to return.
    Kelvorn::QelVST3MasterAudioEffect timeInfo;
    EXPECT_EQ(timeInfo.getTimeInfo(0x400), nullptr); // before any block

    ProcessContext context = makeContext();
    timeInfo.setProcessContext(&context);
    ASSERT_NE(timeInfo.getTimeInfo(0x400), nullptr);
    timeInfo.setProcessContext(nullptr); // a block without transport, or set-up clearing it
    EXPECT_EQ(timeInfo.getTimeInfo(0x400), nullptr);
}

TEST(QelVST3MasterAudioEffect, CopiesEveryCarriedField)
{
    ProcessContext context = makeContext();
    Kelvorn::QelVST3MasterAudioEffect timeInfo;
    timeInfo.setProcessContext(&context);
    const QelTimeInfo* t = timeInfo.getTimeInfo(0x400);
    ASSERT_NE(t, nullptr);
    // Names differ between the two structs: projectTimeSamples becomes samplePosition,
    // projectTimeMusic becomes musicalPosition, barPositionMusic becomes barStartPosition and
    // smpteOffsetSubframes becomes smpteOffset.
    EXPECT_EQ(t->samplePosition, 1234567890123.0);
    EXPECT_EQ(t->sampleRate, 48000.0);
    EXPECT_EQ(t->systemTime, 9876543210987.0);
    EXPECT_EQ(t->musicalPosition, 17.25);
    EXPECT_EQ(t->tempo, 132.5);
    EXPECT_EQ(t->barStartPosition, 16.0);
    EXPECT_EQ(t->cycleStart, 8.0);
    EXPECT_EQ(t->cycleEnd, 24.0);
    EXPECT_EQ(t->timeSigNumerator, 7);
    EXPECT_EQ(t->timeSigDenominator, 8);
    EXPECT_EQ(t->smpteOffset, -80);
    EXPECT_EQ(t->frameRate, 30);
    EXPECT_EQ(t->samplesToNextClock, 11);
    // Flags are copied verbatim from state, so QelTimeInfo's valid bits must be among the bits the
    // context set.
    EXPECT_EQ(t->flags, context.state);
    EXPECT_TRUE(t->flags & QelTimeInfo::kTempoValid);
    EXPECT_TRUE(t->flags & QelTimeInfo::kProjectTimeMusicValid);
}

TEST(QelVST3MasterAudioEffect, RefillsOnEveryCallWhateverTheFilterOrValidBits)
{
    ProcessContext context = makeContext();
    Kelvorn::QelVST3MasterAudioEffect timeInfo;
    timeInfo.setProcessContext(&context);
    const QelTimeInfo* first = timeInfo.getTimeInfo(0);
    ASSERT_NE(first, nullptr);
    // A copy is kept because the record behind first is rewritten in place.
    const QelTimeInfo copy = *first;

    // The host rewrites its context for the next block: neither position nor tempo valid.
    context.state = ProcessContext::kPlaying;
    context.tempo = 90.0;
    context.projectTimeMusic = 3.0;
    const QelTimeInfo* second = timeInfo.getTimeInfo(0x400);
    // The same record comes back each call, refilled from the context pointer rather than from a
    // snapshot.
    ASSERT_EQ(second, first);
    // Fields are copied even when their valid bits are cleared: tempo 90 arrives without
    // kTempoValid.
    EXPECT_EQ(second->flags, static_cast<uint32_t>(ProcessContext::kPlaying));
    EXPECT_EQ(second->tempo, 90.0);
    EXPECT_EQ(second->musicalPosition, 3.0);
    EXPECT_EQ(second->sampleRate, copy.sampleRate);

    // The filter selects nothing: every call returns the same full record.
    const QelTimeInfo withZero = *timeInfo.getTimeInfo(0);
    const QelTimeInfo withAll = *timeInfo.getTimeInfo(-1);
    // The whole records compare byte for byte, so a filter of 0 and one of all bits yield the same
    // record.
    EXPECT_EQ(std::memcmp(&withZero, &withAll, sizeof(QelTimeInfo)), 0);
}

TEST(QelVST3MasterAudioEffect, IsDeletedThroughTheEffectsInterface)
{
    // The unique_ptr deletes the effect through a QelMasterAudioProcessor pointer when the test
    // ends.
    std::unique_ptr<QelMasterAudioProcessor> host = std::make_unique<Kelvorn::QelVST3MasterAudioEffect>();
    EXPECT_EQ(host->getTimeInfo(0x400), nullptr);
}

} // namespace
