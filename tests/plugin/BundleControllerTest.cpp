// The edit controller through the real bundle and our host: class, parameters, states, presets.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "parameters/ParameterTable.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "presets/FactoryBank.h"
#include "tools/host/ControllerHost.h"
#include "tools/host/PluginModule.h"
#include "tools/host/ProcessorHost.h"
#include "tools/render/PresetRendering.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Kelvorn::Host::ControllerHost;
using Kelvorn::Host::PluginModule;
using Kelvorn::Host::ProcessorHost;

// Loads the built plug-in bundle and drives its processor and edit controller through the test
// host classes. SetUp loads the module, creates and initialises the processor, then creates a
// controller bound to that processor's component. TearDown releases controller, processor and
// module in that order, the reverse of creation. The tests compare the controller class with the
// factory and the processor's choice, and the published parameters with the parameter table. They
// also pass state from processor to controller and between controllers, and compare audio rendered
// through a factory preset with the same values set one by one.
std::u16string toU16(const TChar* text)
{
    // TChar is a 16-bit character in the VST3 SDK, so the text is read as char16_t up to its zero
    // terminator.
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

std::u16string widened(const char* text)
{
    std::u16string result;
    for (; *text; ++text)
        result.push_back(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return result;
}

class BundleControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        module = PluginModule::load(VT_BUNDLE_BINARY, error);
        ASSERT_TRUE(module) << error;
        processor = ProcessorHost::create(*module, error);
        ASSERT_TRUE(processor) << error;
        ASSERT_EQ(processor->initialize(), kResultOk);
        controller = makeController();
        ASSERT_TRUE(controller);
    }
    void TearDown() override
    {
        controller.reset();
        processor.reset();
        module.reset();
    }
    std::unique_ptr<ControllerHost> makeController()
    {
        std::string error;
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
        // returning void.
        auto made = ControllerHost::create(*module, processor->component(), error);
        EXPECT_TRUE(made) << error;
        if (made) {
            EXPECT_EQ(made->initialize(), kResultOk);
        }
        return made;
    }
    // Renders a few blocks of clicks through a started processor and returns the left output.
    static std::vector<float> render(ProcessorHost& host)
    {
        std::vector<float> out;
        // 40 blocks of 256 frames give 10240 samples; blocks 0, 8, 16, 24 and 32 start with a 0.8
        // impulse on every input channel.
        for (int block = 0; block < 40; ++block) {
            for (int32 c = 0; c < host.channelCount(Vst::kInput, 0); ++c) {
                float* in = host.buffer32(Vst::kInput, 0, c);
                for (int i = 0; i < 256; ++i)
                    in[i] = (i == 0 && block % 8 == 0) ? 0.8f : 0.0f;
            }
            host.process(256);
            const float* left = host.buffer32(Vst::kOutput, 0, 0);
            out.insert(out.end(), left, left + 256);
        }
        return out;
    }
    static void start(ProcessorHost& host)
    {
        // The 256-frame block size matches the 256 samples render() fills and reads per block;
        // buses are prepared before start.
        ASSERT_EQ(host.setup(48000.0, 256), kResultOk);
        host.prepareBuses();
        ASSERT_EQ(host.start(), kResultOk);
    }

    vt_test::TempHome home;
    std::unique_ptr<PluginModule> module;
    std::unique_ptr<ProcessorHost> processor;
    std::unique_ptr<ControllerHost> controller;
};

TEST_F(BundleControllerTest, TheFactoryOffersTheControllerTheProcessorNames)
{
    PClassInfo info;
    const int32 index = module->findClass(kVstComponentControllerClass, info);
    ASSERT_GE(index, 0);
    TUID named = {};
    ASSERT_EQ(processor->component()->getControllerClassId(named), kResultTrue);
    // The class id the processor names for its controller must equal the id the factory lists for
    // the controller class.
    EXPECT_EQ(std::memcmp(named, info.cid, sizeof(TUID)), 0);
    EXPECT_STREQ(info.name, "Vantor TavineController");

    FUnknownPtr<IPluginFactory2> factory2(module->factory());
    ASSERT_TRUE(factory2);
    PClassInfo2 info2;
    ASSERT_EQ(factory2->getClassInfo2(index, &info2), kResultOk);
    EXPECT_STREQ(info2.version, "2.0.0");
    EXPECT_STREQ(info2.sdkVersion, "VST 3.7.1");
    EXPECT_EQ(info2.classFlags, 0u);
}

TEST_F(BundleControllerTest, PublishesTheFiftyEightParametersWithTheirTableFacts)
{
    IEditController* edit = controller->controller();
    ASSERT_EQ(edit->getParameterCount(), 58);
    // Factory preset 0 gives the expected defaults of the effect parameters; ids from
    // kEffectParameterCount up use the table default.
    double factory[kEffectParameterCount] = {};
    getFactoryPreset(0, factory, nullptr, nullptr);
    int32 index = 0;
    for (int32_t id = 0; id < kParameterTableSize; ++id) {
        const int32_t flags = getParameterFlags(id);
        // Entries without flags are not published, so index counts only published ids and must
        // follow the controller's order.
        if (flags == 0)
            continue;
        SCOPED_TRACE(id);
        ParameterInfo info = {};
        ASSERT_EQ(edit->getParameterInfo(index++, info), kResultOk);
        ASSERT_EQ(info.id, static_cast<ParamID>(id)) << "registered in ascending order";
        char name[kParameterNameSize] = {};
        char shortName[kParameterShortNameSize] = {};
        getParameterName(id, name);
        getParameterShortName(id, shortName);
        EXPECT_EQ(toU16(info.title), widened(name));
        EXPECT_EQ(toU16(info.shortTitle), widened(shortName));
        EXPECT_EQ(info.stepCount, getParameterStepCount(id));
        EXPECT_DOUBLE_EQ(info.defaultNormalizedValue,
                         id < kEffectParameterCount ? factory[id] : getParameterDefault(id));
        // Hidden takes precedence over read-only, and every other published parameter is
        // automatable.
        const int32 expectedFlags = (flags & kParamHidden)     ? ParameterInfo::kIsHidden
                                    : (flags & kParamReadOnly) ? ParameterInfo::kIsReadOnly
                                                               : ParameterInfo::kCanAutomate;
        EXPECT_EQ(info.flags, expectedFlags);
    }
    // After the table's parameters come two more, the bypass at 115 and the read-only "Processing"
    // at 159.
    ParameterInfo bypass = {};
    ASSERT_EQ(edit->getParameterInfo(index++, bypass), kResultOk);
    EXPECT_EQ(bypass.id, 115u);
    EXPECT_EQ(bypass.flags, ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass);
    ParameterInfo heartbeat = {};
    ASSERT_EQ(edit->getParameterInfo(index++, heartbeat), kResultOk);
    EXPECT_EQ(heartbeat.id, 159u);
    EXPECT_EQ(toU16(heartbeat.title), u"Processing");
    EXPECT_EQ(heartbeat.flags, ParameterInfo::kIsReadOnly);

    const struct {
        ParamID id;
        double value;
        const char16_t* text;
    } texts[] = {{17, 0.0, u"1/64 Triplet"}, {1, 0.17, u"Legacy"}, {20, 1.0, u"Bounce"}, {29, 0.5, u"env"},
                 {30, 1.0, u"10."},          {24, 0.5, u"6k0"},    {8, 1.0, u"Global"},  {46, 0.3, u""}};
    // Each entry checks the text shown for one normalised value; id 46 at 0.3 must give an empty
    // string.
    for (const auto& t : texts) {
        String128 text = {};
        ASSERT_EQ(edit->getParamStringByValue(t.id, t.value, text), kResultTrue);
        EXPECT_EQ(toU16(text), t.text) << "id " << t.id;
    }
}

TEST_F(BundleControllerTest, TheProcessorStateLandsInTheControllersParameters)
{
    start(*processor);
    // flushParameters applies these three changes, so the state fetched next carries them.
    processor->inputChanges().add(21, 0.3);
    processor->inputChanges().add(1, 1.0);
    processor->inputChanges().add(115, 1.0);
    ASSERT_EQ(processor->flushParameters(), kResultOk);
    ASSERT_EQ(controller->setComponentState(processor->getState()), kResultOk);
    IEditController* edit = controller->controller();
    EXPECT_DOUBLE_EQ(edit->getParamNormalized(21), 0.3);
    EXPECT_DOUBLE_EQ(edit->getParamNormalized(1), 1.0);
    EXPECT_DOUBLE_EQ(edit->getParamNormalized(115), 1.0);
    EXPECT_TRUE(controller->edits().empty()) << "the host's own state is not edited back";
}

TEST_F(BundleControllerTest, TheControllerStateRestoresInAnotherInstanceByteExact)
{
    IEditController* edit = controller->controller();
    edit->setParamNormalized(kManualTempo, 0.8);
    edit->setParamNormalized(kGlobalInput, 0.25);
    edit->setParamNormalized(21, 0.6);
    tresult result = kResultFalse;
    const auto state = controller->getState(&result);
    ASSERT_EQ(result, kResultOk);
    // The exact size and the eight bytes at offset 4201 pin the saved layout, so any change to the
    // format fails here.
    ASSERT_EQ(state.size(), 4713u);
    const uint8_t marker[] = {0xAD, 0x70, 0xA6, 0x20, 0x7A, 0x14, 0x6B, 0x41};
    EXPECT_EQ(std::memcmp(state.data() + 4201, marker, 8), 0);

    auto other = makeController();
    ASSERT_EQ(other->setState(state), kResultOk);
    EXPECT_DOUBLE_EQ(other->controller()->getParamNormalized(kManualTempo), 0.8);
    EXPECT_DOUBLE_EQ(other->controller()->getParamNormalized(kGlobalInput), 0.25);
    // Parameter 21 comes back within 1e-7, while the other two must match exactly.
    EXPECT_NEAR(other->controller()->getParamNormalized(21), 0.6, 1e-7);
    // Saving the restored state again gives the same bytes, so nothing is lost or added in the
    // round trip.
    EXPECT_EQ(other->getState(), state);
}

// A preset reaches the processor only as the controller's edits, which the host passes on: the
// result must be what the same values give when set one by one.
TEST_F(BundleControllerTest, RenderingThroughAFactoryPresetEqualsSettingItsValues)
{
    char name[64] = {};
    const int32_t presetIndex = 7;
    // Only the preset's name is fetched; findPreset then looks up the program by that name.
    getFactoryPreset(presetIndex, nullptr, name, nullptr);
    QelPresetProgram program{};
    std::string error;
    ASSERT_TRUE(Kelvorn::Render::findPreset(name, program, error)) << error;

    start(*processor);
    // A controller built from the module and the processor's current state applies the preset, and
    // its edits are queued in the processor's input changes.
    ASSERT_TRUE(Kelvorn::Render::applyPresetThroughController(*module, processor->component(), processor->getState(),
                                                              program, processor->inputChanges(), error))
        << error;
    EXPECT_EQ(processor->inputChanges().getParameterCount(), kEffectParameterCount + 1) << "ids 0..37 and the bypass";
    const auto throughPreset = render(*processor);

    std::string loadError;
    auto byHand = ProcessorHost::create(*module, loadError);
    ASSERT_TRUE(byHand) << loadError;
    ASSERT_EQ(byHand->initialize(), kResultOk);
    start(*byHand);
    // The by-hand processor gets each preset value, or the table default for ids not flagged as
    // stored in presets; the bypass is left alone.
    for (int32_t id = 0; id < kEffectParameterCount; ++id) {
        const bool inPreset = (getParameterFlags(id) & kParamInPreset) != 0;
        byHand->inputChanges().add(static_cast<ParamID>(id),
                                   inPreset ? double(program.values[id]) : getParameterDefault(id));
    }
    const auto oneByOne = render(*byHand);

    // A third processor left at its initial values shows the preset really alters the output, so
    // the equality above is not trivially met.
    auto fresh = ProcessorHost::create(*module, loadError);
    ASSERT_TRUE(fresh) << loadError;
    ASSERT_EQ(fresh->initialize(), kResultOk);
    start(*fresh);
    // The comparison is exact, so both renders must match sample for sample.
    EXPECT_EQ(throughPreset, oneByOne);
    EXPECT_NE(throughPreset, render(*fresh)) << "the preset changes the sound";
}

} // namespace
