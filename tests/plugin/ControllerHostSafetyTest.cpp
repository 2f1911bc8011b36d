// The edit controller under a careless or hostile host: indexes, texts, messages and streams it must survive.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ControllerTestSupport.h"
#include "parameters/ParameterId.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presets/QelPresetTree.h"
#include "tests/plugin/HostMessageStubs.h"
#include "tests/plugin/ScriptedStream.h"

namespace {

using namespace Steinberg;
using Kelvorn::QelVST3ControllerWrapper;
using vt_test::ScriptedStream;

// NaN and infinity are values a host may pass; the expected texts below show both coming out
// within 0..1, with NaN shown as 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every test gets a freshly initialized controller with no host context. The temporary home is a
// member, so it exists before SetUp and outlives TearDown, which terminates the controller before
// dropping the reference taken by new.
class ControllerHostSafetyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller = new QelVST3ControllerWrapper();
        ASSERT_EQ(controller->initialize(nullptr), kResultOk);
    }
    void TearDown() override
    {
        controller->terminate();
        controller->release();
    }
    // The EXPECT only records a failed getState; whatever bytes were written are still returned.
    std::vector<uint8_t> savedState()
    {
        MemoryStreamSink memory;
        EXPECT_EQ(controller->getState(&memory), kResultOk);
        return memory.bytes;
    }
    // Collects what getState writes.
    struct MemoryStreamSink : ScriptedStream {
        // No bytes are given to read, so this stream only accumulates what is written to it.
        MemoryStreamSink() : ScriptedStream({}) {}
        tresult PLUGIN_API write(void* buffer, int32 numBytes, int32* written) override
        {
            const auto* from = static_cast<const uint8_t*>(buffer);
            // Each write appends in call order, so a state written in several pieces comes out as
            // one contiguous byte vector.
            bytes.insert(bytes.end(), from, from + numBytes);
            if (written)
                *written = numBytes;
            return kResultOk;
        }
    };

    vt_test::TempHome home;
    QelVST3ControllerWrapper* controller = nullptr;
};

// Each index probes a boundary: one below zero, exactly count, one past it, and both int32
// extremes. For the unit list the index equal to count is swapped for getUnitCount(), so its own
// first invalid index is tested; other indexes only need to be refused in some way.
TEST_F(ControllerHostSafetyTest, ParameterAndUnitIndexesOutsideTheListsAreRefused)
{
    const int32 count = controller->getParameterCount();
    for (const int32 index : {-1, count, count + 1, INT_MAX, INT_MIN}) {
        Vst::ParameterInfo info{};
        EXPECT_EQ(controller->getParameterInfo(index, info), kInvalidArgument) << index;
        Vst::UnitInfo unit{};
        EXPECT_NE(controller->getUnitInfo(index == count ? controller->getUnitCount() : index, unit), kResultOk)
            << index;
    }
    Vst::ParameterInfo info{};
    // The last valid index still succeeds, so refusal begins exactly at count.
    EXPECT_EQ(controller->getParameterInfo(count - 1, info), kResultOk);
}

TEST_F(ControllerHostSafetyTest, HostOnlyParameterTextsStayWithinTheHostsString)
{
    // The heartbeat text is the value clamped to 0..1 with four decimals, so 0.123456 rounds to
    // "0.1235" and 1e300 shows "1.0000". Bypass reads "On" for 1.0 and 1e300 and "Off" for 0.0 and
    // NaN.
    const struct {
        int32_t id;
        double value;
        const char16_t* text;
    } cases[] = {
        {kProcessingHeartbeat, 0.5, u"0.5000"},
        {kProcessingHeartbeat, 1e300, u"1.0000"},
        {kProcessingHeartbeat, -1e300, u"0.0000"},
        {kProcessingHeartbeat, kNaN, u"0.0000"},
        {kProcessingHeartbeat, kInf, u"1.0000"},
        {kProcessingHeartbeat, 0.123456, u"0.1235"},
        {kHostBypass, 1.0, u"On"},
        {kHostBypass, 0.0, u"Off"},
        {kHostBypass, 1e300, u"On"},
        {kHostBypass, kNaN, u"Off"},
    };
    for (const auto& c : cases) {
        // The host's 128 units sit between guards that must stay untouched.
        struct {
            Vst::TChar string[128];
            Vst::TChar guard[64];
        } host;
        // The string is pre-filled with '#' so a text left unterminated would run into the guard
        // and fail the comparison.
        std::fill(std::begin(host.string), std::end(host.string), u'#');
        std::fill(std::begin(host.guard), std::end(host.guard), u'#');
        // The guard lies right after the 128 units, so writing one unit too many changes guard[0].
        ASSERT_EQ(controller->getParamStringByValue(static_cast<Vst::ParamID>(c.id), c.value, host.string), kResultOk);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(host.string)), c.text) << c.id << " at " << c.value;
        for (Vst::TChar unit : host.guard)
            ASSERT_EQ(unit, u'#');
    }
    // A null destination is refused rather than written to.
    EXPECT_EQ(controller->getParamStringByValue(kHostBypass, 0.5, nullptr), kInvalidArgument);
    // Every other parameter too, at values no host should send.
    for (int32 index = 0; index < controller->getParameterCount(); ++index) {
        Vst::ParameterInfo info{};
        ASSERT_EQ(controller->getParameterInfo(index, info), kResultOk);
        // Huge, tiny, infinite and NaN values for every listed parameter; only the guard is
        // checked, so the result and the text itself are ignored.
        for (const double value : {1e300, -1e300, kNaN, kInf, -kInf, 1e-300}) {
            struct {
                Vst::TChar string[128];
                Vst::TChar guard[64];
            } host;
            std::fill(std::begin(host.guard), std::end(host.guard), u'#');
            controller->getParamStringByValue(info.id, value, host.string);
            for (Vst::TChar unit : host.guard)
                ASSERT_EQ(unit, u'#') << info.id << " at " << value;
        }
    }
}

TEST_F(ControllerHostSafetyTest, TypedValuesOutsideTheRangeOrNotTextAreRefused)
{
    const struct {
        const char16_t* text;
        bool accepted;
        double value;
    } cases[] = {
        {u"0.25", true, 0.25},    {u" 1", true, 1.0},    {u"0", true, 0.0},  {u"0.5 %", true, 0.5},
        {u"nan", false, 0},       {u"-1", false, 0},     {u"5", false, 0},   {u"inf", false, 0},
        {u"1e400", false, 0},     {u"", false, 0},       {u"abc", false, 0}, {u"\xD800", false, 0},
        {u"0.5\xDC00", false, 0}, {u"\x0661", false, 0},
    };
    // Bypass and heartbeat both parse into 0..1, so one table serves both ids.
    for (const int32_t id : {kHostBypass, kProcessingHeartbeat}) {
        for (const auto& c : cases) {
            std::u16string typed(c.text);
            // -7.0 is out of range, so an accepted case only passes if the controller really wrote
            // the value.
            Vst::ParamValue value = -7.0;
            const tresult result = controller->getParamValueByString(
                static_cast<Vst::ParamID>(id), reinterpret_cast<Vst::TChar*>(typed.data()), value);
            // The message narrows each unit by truncation; it only names the failing text.
            EXPECT_EQ(result == kResultOk, c.accepted) << id << " '" << std::string(typed.begin(), typed.end()) << "'";
            if (c.accepted) {
                EXPECT_EQ(value, c.value);
            }
        }
    }
    // Text that never ends within the host's 128 units is read no further.
    std::vector<Vst::TChar> endless(128, u'0');
    // The terminator sits at index 128, so the vector itself is never overrun; the test expects
    // the 128 zeros before it to parse as a number.
    endless.push_back(0);
    Vst::ParamValue value = 0.0;
    EXPECT_EQ(controller->getParamValueByString(kHostBypass, endless.data(), value), kResultOk);
    EXPECT_EQ(controller->getParamValueByString(kHostBypass, nullptr, value), kInvalidArgument);
}

TEST_F(ControllerHostSafetyTest, MessagesWithoutAttributesAreDeclined)
{
    // A message that carries only an id and no attributes is declined with kResultFalse, while a
    // null message is an invalid argument.
    vt_test::BareMessage text("TextMessage");
    EXPECT_EQ(controller->notify(&text), kResultFalse);
    EXPECT_EQ(controller->notify(nullptr), kInvalidArgument);
}

TEST_F(ControllerHostSafetyTest, StateIsReadFromWhereTheHostLeftTheStream)
{
    // The state is saved at 0.3 and the parameter is then moved to 0.9, so only a real load brings
    // 0.3 back.
    controller->editParameter(21, 0.3);
    const std::vector<uint8_t> state = savedState();
    controller->editParameter(21, 0.9);

    std::vector<uint8_t> inFile(100, 0xEE); // a host's own data before the state
    inFile.insert(inFile.end(), state.begin(), state.end());
    // The stream starts 100 bytes into the buffer, past the filler; the test expects the state to
    // be read from that position and not from zero.
    ScriptedStream stream(inFile, 100);
    ASSERT_EQ(controller->setState(&stream), kResultOk);
    EXPECT_NEAR(controller->getParamNormalized(21), 0.3, 1e-7);
}

TEST_F(ControllerHostSafetyTest, StreamsReportingImpossiblePositionsAreRefusedUnread)
{
    // Every case below bends one report of an otherwise valid state. Each must be refused before
    // any byte is read, and after all five the parameter still holds 0.9.
    controller->editParameter(21, 0.9);
    const std::vector<uint8_t> state = savedState();
    const struct {
        const char* name;
        std::optional<int64> tell;
        std::optional<int64> end;
        int64 skew;
    } cases[] = {
        {"negative position", -8, std::nullopt, 0},
        {"end before the position", std::nullopt, -1, 0},
        {"overflowing end", std::nullopt, std::numeric_limits<int64>::max(), 0},
        {"lowest position", std::numeric_limits<int64>::min(), std::nullopt, 0},
        {"seek back lands elsewhere", std::nullopt, std::nullopt, 16},
    };
    for (const auto& c : cases) {
        ScriptedStream stream(state);
        stream.tellReport = c.tell;
        stream.endReport = c.end;
        stream.seekSetSkew = c.skew;
        EXPECT_EQ(controller->setState(&stream), kResultFalse) << c.name;
        EXPECT_EQ(stream.reads, 0) << c.name;
    }
    EXPECT_NEAR(controller->getParamNormalized(21), 0.9, 1e-7);
}

TEST(ControllerThreadsTest, ControllersMadeOnSeveralThreadsShareThePresetTreesSafely)
{
    vt_test::TempHome home;
    constexpr int kThreads = 6;
    constexpr int kRounds = 15;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int round = 0; round < kRounds; ++round) {
                auto* controller = new Kelvorn::QelVST3ControllerWrapper();
                // The result is ignored; only the shared trees are under test.
                controller->initialize(nullptr);
                controller->terminate();
                controller->release();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(gPresetTreesBuilt) << "the last controller freed the trees";
}

} // namespace
