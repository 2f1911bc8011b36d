// The VST 3 controller binding in process: parameters, texts, routing, both states, heartbeat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "parameters/ParameterTable.h"
#include "plugin/QelHostText.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetManager.h"
#include "public.sdk/source/common/memorystream.h"
#include "tests/plugin/ScriptedStream.h"

namespace {

using namespace Steinberg;
using Kelvorn::QelVST3ControllerWrapper;
using vt_test::EditorStub;
using vt_test::RecordingHandler;

std::u16string toU16(const Vst::TChar* text)
{
    // The text must be zero-terminated; reading stops at the first zero unit.
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

std::vector<uint8_t> processorState(const std::vector<double>& values)
{
    // The processor state as these tests build it: one little-endian double per parameter in id
    // order.
    std::vector<uint8_t> bytes;
    for (double value : values)
        vt_test::appendLe64Double(bytes, value);
    return bytes;
}

// A stream over fixed bytes that reports a size it may not deliver.
vt_test::ScriptedStream fixedStream(std::vector<uint8_t> bytes, int64 reportedSize)
{
    // endReport may claim more bytes than the buffer holds, which lets tests fake short or
    // oversized streams.
    vt_test::ScriptedStream stream(std::move(bytes));
    stream.endReport = reportedSize;
    return stream;
}

class ControllerWrapperTest : public ::testing::Test {
protected:
    // Each test starts with the recording handler connected and one editor stub attached. TearDown
    // removes the editor before releasing it, then terminates the controller.
    void SetUp() override
    {
        controller = new QelVST3ControllerWrapper();
        ASSERT_EQ(controller->initialize(nullptr), kResultOk);
        controller->setComponentHandler(&handler);
        editor = new EditorStub(controller);
        controller->editorAttached(editor);
    }
    void TearDown() override
    {
        controller->editorRemoved(editor);
        editor->release();
        controller->terminate();
        controller->release();
    }
    double value(int32_t id) { return controller->getParamNormalized(static_cast<Vst::ParamID>(id)); }
    std::u16string text(int32_t id, double v)
    {
        // Zero-filled, so a call that writes nothing reads back as an empty text.
        Vst::String128 string = {};
        controller->getParamStringByValue(static_cast<Vst::ParamID>(id), v, string);
        return toU16(string);
    }
    std::vector<uint8_t> saveState()
    {
        MemoryStream stream;
        EXPECT_EQ(controller->getState(&stream), kResultOk);
        return std::vector<uint8_t>(stream.getData(), stream.getData() + stream.getSize());
    }
    tresult loadState(const std::vector<uint8_t>& bytes)
    {
        MemoryStream stream;
        int32 written = 0;
        // The write leaves the position at the end, so the seek below is needed or setState would
        // find nothing to read.
        stream.write(const_cast<uint8_t*>(bytes.data()), static_cast<int32>(bytes.size()), &written);
        stream.seek(0, IBStream::kIBSeekSet, nullptr); // a host hands the stream over at the state's start
        return controller->setState(&stream);
    }

    vt_test::TempHome home;
    RecordingHandler handler;
    QelVST3ControllerWrapper* controller = nullptr;
    EditorStub* editor = nullptr;
};

TEST_F(ControllerWrapperTest, RegistersTheHostParametersFromTheTable)
{
    // The rows sample each kind: stepped, continuous, hidden, read-only and the bypass flag. Ids
    // 38 and 48 are missing from the list.
    ASSERT_EQ(controller->getParameterCount(), 58);
    const struct {
        int32_t id;
        const char16_t* title;
        const char16_t* shortTitle;
        int32 steps;
        int32 flags;
    } rows[] = {
        {0, u"Process", u"Process", 1, Vst::ParameterInfo::kCanAutomate},
        {1, u"Processing Mode", u"ProcMde", 3, Vst::ParameterInfo::kCanAutomate},
        {16, u"Dly-Clk Mode", u"Dly-Clk", 1, Vst::ParameterInfo::kCanAutomate},
        {35, u"Manual Tempo", u"ManTmpo", 0, Vst::ParameterInfo::kCanAutomate},
        {37, u"S.C.Monitor", u"scMonit", 1, Vst::ParameterInfo::kCanAutomate},
        {41, u"Default Extensions Panel", u"DefExt", 1, Vst::ParameterInfo::kIsHidden},
        {79, u"-", u"-", 0, Vst::ParameterInfo::kIsReadOnly},
        {115, u"Bypass", u"", 1, Vst::ParameterInfo::kCanAutomate | Vst::ParameterInfo::kIsBypass},
        {159, u"Processing", u"", 0, Vst::ParameterInfo::kIsReadOnly},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Vst::ParameterInfo info = {};
        ASSERT_EQ(controller->getParameterInfoByTag(static_cast<Vst::ParamID>(row.id), info), kResultOk);
        EXPECT_EQ(toU16(info.title), row.title);
        EXPECT_EQ(toU16(info.shortTitle), row.shortTitle);
        EXPECT_EQ(info.stepCount, row.steps);
        EXPECT_EQ(info.flags, row.flags);
        EXPECT_EQ(info.unitId, Vst::kRootUnitId);
    }
    // Ids without flags are no host parameters.
    Vst::ParameterInfo info = {};
    EXPECT_NE(controller->getParameterInfoByTag(38, info), kResultOk);
    EXPECT_NE(controller->getParameterInfoByTag(48, info), kResultOk);
    // The effect parameters start at factory preset 0.
    double factory[kEffectParameterCount] = {};
    // The effect parameters' defaults must equal factory preset 0, id for id, and each has " " as
    // its units.
    getFactoryPreset(0, factory, nullptr, nullptr);
    for (int32_t id = 0; id < kEffectParameterCount; ++id) {
        ASSERT_EQ(controller->getParameterInfoByTag(static_cast<Vst::ParamID>(id), info), kResultOk);
        EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, factory[id]) << "id " << id;
        EXPECT_EQ(toU16(info.units), u" ");
    }
    // The fixture's controller is already initialized, so a second call is refused even without a
    // context.
    EXPECT_EQ(controller->initialize(nullptr), kResultFalse) << "not even without a context";
}

TEST_F(ControllerWrapperTest, ASecondInitializeIsRefused)
{
    auto* second = new QelVST3ControllerWrapper();
    RecordingHandler context; // any FUnknown serves as the host context
    ASSERT_EQ(second->initialize(&context), kResultOk);
    EXPECT_EQ(second->initialize(&context), kResultFalse);
    EXPECT_EQ(second->getParameterCount(), 58);
    second->terminate();
    second->release();
}

TEST_F(ControllerWrapperTest, DisplayTextsComeFromTheParameterTable)
{
    const struct {
        int32_t id;
        double value;
        const char16_t* text;
    } cases[] = {
        {17, 0.0, u"1/64 Triplet"}, {1, 1.0, u"Full"}, {4, 0.5, u"0.0"},   {21, 0.5, u"5.0"},
        {24, 0.5, u"6k0"},          {42, 0.5, u""},    {15, 2.0, u"9600"}, {39, 1.0, u"Brenmar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.id, c.value), c.text) << "id " << c.id;
    Vst::TChar typed[] = u"0.5";
    Vst::ParamValue parsed = 0.0;
    EXPECT_NE(controller->getParamValueByString(21, typed, parsed), kResultOk);
}

TEST(HostTextTest, BytesAreWidenedWithoutSignExtensionAndCut)
{
    Vst::String128 out;
    // 0xE9 and 0xFF become U+00E9 and U+00FF rather than sign-extended units. 200 characters are
    // cut to 127, leaving room for the terminator in 128.
    Kelvorn::widenHostText("\xE9t\xFF", out);
    EXPECT_EQ(toU16(out), (std::u16string{0x00E9, u't', 0x00FF}));
    const std::string longText(200, 'a');
    Kelvorn::widenHostText(longText.c_str(), out);
    EXPECT_EQ(toU16(out).size(), 127u);
}

TEST_F(ControllerWrapperTest, ProcessorStateLandsInTheParametersBetweenLoadMarks)
{
    // The 38 values of -1 are out of range and skipped, as is 7.0 at id 3; only 21, 16 and the
    // bypass at index 38 are set.
    std::vector<double> values(38, -1.0);
    values[21] = 0.25;
    values[16] = 1.0;
    values[3] = 7.0;       // out of range: skipped
    values.push_back(1.0); // bypass
    const double before3 = value(3);
    handler.calls.clear();
    auto stream = fixedStream(processorState(values), static_cast<int64>(values.size() * 8));
    ASSERT_EQ(controller->setComponentState(&stream), kResultOk);

    EXPECT_DOUBLE_EQ(value(21), 0.25);
    EXPECT_DOUBLE_EQ(value(16), 1.0);
    EXPECT_DOUBLE_EQ(value(3), before3);
    EXPECT_DOUBLE_EQ(value(kHostBypass), 1.0);
    // The editor sees the begin mark, then the changed ids in ascending order, then bypass, then
    // the end mark.
    EXPECT_EQ(editor->ids(), (std::vector<int32_t>{kBeginLoad, 16, 21, kHostBypass, kEndLoad}));
    // The host's own state is never sent back to it as edits.
    EXPECT_TRUE(handler.calls.empty());
}

TEST_F(ControllerWrapperTest, AShortProcessorStateSetsOnlyWhatWasRead)
{
    // Only two values are read, so only ids 0 and 1 change. A null stream also returns kResultOk.
    auto stream = fixedStream(processorState({0.5, 0.0}), 16);
    ASSERT_EQ(controller->setComponentState(&stream), kResultOk);
    EXPECT_EQ(editor->ids(), (std::vector<int32_t>{kBeginLoad, 0, 1, kEndLoad}));
    EXPECT_EQ(controller->setComponentState(nullptr), kResultOk);
}

TEST_F(ControllerWrapperTest, EditParameterMakesOneHostEditOnlyForAutomatableIds)
{
    handler.calls.clear();
    controller->editParameter(21, 0.4);
    // An automatable id produces exactly begin, perform and end with the new value. kNoteViewStyle
    // below is stored without any host edit.
    ASSERT_EQ(handler.calls.size(), 3u);
    EXPECT_EQ(handler.calls[0].kind, 'b');
    EXPECT_EQ(handler.calls[1].kind, 'p');
    EXPECT_DOUBLE_EQ(handler.calls[1].value, 0.4);
    EXPECT_EQ(handler.calls[2].kind, 'e');
    EXPECT_DOUBLE_EQ(value(21), 0.4);

    handler.calls.clear();
    controller->editParameter(kNoteViewStyle, 1.0);
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_DOUBLE_EQ(value(kNoteViewStyle), 1.0);
}

TEST_F(ControllerWrapperTest, HostChangesReachTheirListeners)
{
    controller->setParamNormalized(kProcessingHeartbeat, 0.5);
    EXPECT_TRUE(editor->changes.empty()) << "the heartbeat is only stored";

    // Output parameters notify the editor, but their stored value stays 0.
    controller->setParamNormalized(kInputPeakOut, 0.3);
    EXPECT_EQ(editor->ids(), std::vector<int32_t>{kInputPeakOut});
    EXPECT_DOUBLE_EQ(value(kInputPeakOut), 0.0) << "outputs leave their host object alone";

    controller->setParamNormalized(kHostBypass, 0.6);
    EXPECT_DOUBLE_EQ(value(kHostBypass), 0.6);
    // The preset manager's bypass flag is 1 for 0.6; the NaN below becomes 0 both in the parameter
    // and in the active program.
    EXPECT_EQ(controller->getPresetManager()->hostBypass, 1);

    controller->setParamNormalized(21, std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(value(21), 0.0);
    EXPECT_EQ(controller->getPresetManager()->activeProgram->values[21], 0.0f);
}

TEST_F(ControllerWrapperTest, DelayClockModeFromTheHostIsNotEchoedButAnEditorChangeIs)
{
    handler.calls.clear();
    controller->setParamNormalized(kDelayClockMode, 1.0);
    EXPECT_TRUE(handler.calls.empty());

    // An editor change makes four host calls for this id, b-p-e-p, with a perform after the end; a
    // value set by the host makes none.
    controller->performUserEdit(kDelayClockMode, 0.0);
    const auto calls = handler.callsFor(kDelayClockMode);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(std::string({calls[0].kind, calls[1].kind, calls[2].kind, calls[3].kind}), "bpep");
}

TEST_F(ControllerWrapperTest, HeartbeatWatchDeclaresAStallAfterEightQuietTicks)
{
    auto stalls = [&] {
        int count = 0;
        for (int32_t id : editor->ids())
            count += id == kAudioStalled ? 1 : 0;
        return count;
    };
    // Seven quiet ticks are not enough. After the heartbeat changes, eight more ticks stay silent,
    // the ninth declares a stall, and every further eight ticks declare another while no change
    // arrives.
    for (int tick = 0; tick < 7; ++tick)
        controller->watchHeartbeat();
    EXPECT_EQ(stalls(), 0);
    controller->setParamNormalized(kProcessingHeartbeat, 0.001);
    for (int tick = 0; tick < 8; ++tick)
        controller->watchHeartbeat();
    EXPECT_EQ(stalls(), 0) << "the change restarted the count";
    controller->watchHeartbeat();
    EXPECT_EQ(stalls(), 1);
    for (int tick = 0; tick < 8; ++tick)
        controller->watchHeartbeat();
    EXPECT_EQ(stalls(), 2) << "and again every eight ticks while it lasts";
}

TEST_F(ControllerWrapperTest, ControllerStateRoundTripsByteExact)
{
    controller->editParameter(kManualTempo, 0.7);
    controller->editParameter(kGlobal, 1.0);
    controller->editParameter(21, 0.3);
    const auto saved = saveState();
    // 4201 + 512 = 4713, so the eight bytes at 4201 open a 512-byte trailer at the end of the
    // state, the same length trailerBytes builds.
    ASSERT_EQ(saved.size(), 4713u);
    const uint8_t marker[] = {0xAD, 0x70, 0xA6, 0x20, 0x7A, 0x14, 0x6B, 0x41};
    EXPECT_EQ(std::memcmp(saved.data() + 4201, marker, 8), 0);

    controller->editParameter(kManualTempo, 0.2);
    controller->editParameter(kGlobal, 0.0);
    controller->editParameter(21, 0.9);
    ASSERT_EQ(loadState(saved), kResultOk);
    EXPECT_DOUBLE_EQ(value(kManualTempo), 0.7);
    EXPECT_DOUBLE_EQ(value(kGlobal), 1.0);
    EXPECT_NEAR(value(21), 0.3, 1e-7);
    // Saving again after the load must give the very same bytes.
    EXPECT_EQ(saveState(), saved);
}

TEST_F(ControllerWrapperTest, StatesThatCannotBeReadWholeAreRefused)
{
    const auto saved = saveState();
    controller->editParameter(21, 0.9);
    handler.calls.clear();

    // 2 << 20 claims 2 MiB; it is refused with no read. A stream that holds only 100 bytes but
    // reports the full size is refused too, and so is null.
    auto oversized = fixedStream(saved, 2 << 20);
    EXPECT_EQ(controller->setState(&oversized), kResultFalse);
    EXPECT_EQ(oversized.reads, 0) << "nothing is allocated or read for an impossible size";
    auto shortRead =
        fixedStream(std::vector<uint8_t>(saved.begin(), saved.begin() + 100), static_cast<int64>(saved.size()));
    EXPECT_EQ(controller->setState(&shortRead), kResultFalse);
    EXPECT_EQ(controller->setState(nullptr), kResultFalse);

    EXPECT_TRUE(handler.calls.empty()) << "no load happened";
    EXPECT_DOUBLE_EQ(value(21), 0.9);
}

TEST_F(ControllerWrapperTest, EditorViewComesFromTheInstalledFactory)
{
    // With no factory installed, no view is made.
    EXPECT_EQ(controller->createView("editor"), nullptr) << "no GUI installed";
    Kelvorn::setEditorViewFactory(
        [](Kelvorn::QelVST3ControllerWrapper* owner) -> IPlugView* { return new EditorStub(owner); });
    IPlugView* view = controller->createView("editor");
    EXPECT_NE(view, nullptr);
    // Only the name "editor" gives a view, and a null name is handled without a view.
    EXPECT_EQ(controller->createView("other"), nullptr);
    EXPECT_EQ(controller->createView(nullptr), nullptr);
    if (view != nullptr)
        view->release();
    // The factory is global, so it is cleared here and later tests again start with none.
    Kelvorn::setEditorViewFactory(nullptr);
}

TEST_F(ControllerWrapperTest, EveryOpenEditorHearsEveryChange)
{
    auto* second = new EditorStub(controller);
    controller->editorAttached(second);
    controller->editParameter(21, 0.5);
    // An attached editor hears each change once; after removal it hears nothing, while the first
    // editor hears both.
    EXPECT_EQ(second->ids(), std::vector<int32_t>{21});
    controller->editorRemoved(second);
    controller->editParameter(21, 0.6);
    EXPECT_EQ(second->ids(), std::vector<int32_t>{21});
    EXPECT_EQ(editor->ids(), (std::vector<int32_t>{21, 21}));
    second->release();

    // A view destroyed without being removed first is no longer told anything.
    auto* dropped = new EditorStub(controller);
    controller->editorAttached(dropped);
    // Released without editorRemoved, yet the next edit still works, and the remaining editor gets
    // its third change.
    dropped->release();
    controller->editParameter(21, 0.7);
    EXPECT_EQ(editor->ids().size(), 3u);
}

} // namespace
