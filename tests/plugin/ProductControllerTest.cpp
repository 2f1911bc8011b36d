// The product controller against a recording master: state layout, hand-made states, echo, idle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "ControllerTestSupport.h"
#include "parameters/ParameterTable.h"
#include "plugin/QelVantorTavine_v2Controller.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"

namespace {

using vt_test::appendNameRecord;
using vt_test::appendValueRecord;

// The whole state is 4713 bytes; the trailer's 64 eight-byte entries start at 4201 and end at 4201
// + 64 × 8 = 4713, exactly the end of the state.
constexpr std::size_t kStateSize = 4713;
constexpr std::size_t kTrailerOffset = 4201;

// Stands in for the binding: records every edit and routes it back as the binding does.
class RecordingMaster final : public QelMasterController {
public:
    // Both are built in the test's SetUp with this master passed in, and are reset in TearDown.
    std::unique_ptr<QelVantorTavine_v2Controller> controller;
    std::unique_ptr<QelPresetManager> manager;
    std::vector<std::pair<int32_t, double>> edits;
    bool editing = false;

    // An edit is recorded, applied to the controller, passed to the preset manager when the id's
    // flags include kParamInPreset, and, for host bypass, stored on the manager as 0 or 1.
    void editParameter(int32_t id, double value) override
    {
        // An edit raised while another is being applied, such as one the controller sends from
        // setParamNormalized, is dropped and not recorded, so edits never recurse past one level.
        if (editing)
            return;
        editing = true;
        edits.emplace_back(id, value);
        if (controller)
            controller->setParamNormalized(id, value);
        if (manager && (getParameterFlags(id) & kParamInPreset) != 0)
            manager->onParameterChange(id, value);
        // The threshold is inclusive: 0.5 turns host bypass on.
        if (manager && id == kHostBypass)
            manager->hostBypass = value >= 0.5 ? 1 : 0;
        editing = false;
    }
    // Both calls go to the same global store the idle test writes to directly, so settings written
    // here are visible to other instances.
    void writeGlobalSetting(int32_t index, double value) override { ::writeGlobalSetting(index, value); }
    void readGlobalSetting(int32_t index, double* value) override { ::readGlobalSetting(index, value); }
    QelPresetManager* getPresetManager() override { return manager.get(); }
    QelBaseParametersController* getParametersController() override { return controller.get(); }

    // The value last sent for an id, NaN when none was.
    double sent(int32_t id) const
    {
        // Starting from NaN makes an id that was never sent fail both EXPECT_DOUBLE_EQ and the
        // range checks.
        double value = std::numeric_limits<double>::quiet_NaN();
        // Later edits overwrite earlier ones, so the value returned is the last one sent.
        for (const auto& [editId, editValue] : edits)
            if (editId == id)
                value = editValue;
        return value;
    }
    int sendCount(int32_t id) const
    {
        int count = 0;
        for (const auto& edit : edits)
            count += edit.first == id ? 1 : 0;
        return count;
    }
};

class ProductControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master.controller = std::make_unique<QelVantorTavine_v2Controller>(&master);
        master.manager = std::make_unique<QelPresetManager>(&master);
        // Edits made while the controller and manager were being built are discarded, so each test
        // starts with an empty list.
        master.edits.clear();
    }
    void TearDown() override
    {
        master.controller.reset();
        master.manager.reset();
    }
    std::vector<uint8_t> save()
    {
        uint8_t* data = nullptr;
        // saveState returns the size and hands back a pointer to the bytes, which are copied into
        // the vector.
        const int32_t size = master.controller->saveState(&data);
        return std::vector<uint8_t>(data, data + size);
    }
    void load(const std::vector<uint8_t>& state)
    {
        // Clearing first means expectCompleteLoad sees only this load's edits.
        master.edits.clear();
        // An empty state is passed as a null pointer with size 0, not as a pointer into an empty
        // vector.
        master.controller->loadState(state.empty() ? nullptr : state.data(), static_cast<int32_t>(state.size()));
    }
    // Every load ends by sending ids 0..37 once each, within 0..1, then id 40.
    void expectCompleteLoad()
    {
        // Each effect id must be sent exactly once, so a missing send and a repeated send both
        // fail.
        for (int32_t id = 0; id < kEffectParameterCount; ++id) {
            EXPECT_EQ(master.sendCount(id), 1) << "id " << id;
            EXPECT_GE(master.sent(id), 0.0) << "id " << id;
            EXPECT_LE(master.sent(id), 1.0) << "id " << id;
        }
        ASSERT_FALSE(master.edits.empty());
        EXPECT_EQ(master.edits.back().first, kShowHideExtensions);
    }
    void setGlobals()
    {
        // The values differ from one another (0.7, 1.0, 0.25, 0.0), so each trailer entry can be
        // matched to its setting.
        master.editParameter(kManualTempo, 0.7);
        master.editParameter(kEnforceManualTempo, 1.0);
        master.editParameter(kGlobal, 1.0);
        master.editParameter(kGlobalInput, 0.25);
        master.editParameter(kGlobalSensitivity, 1.0);
        master.editParameter(kShowHideExtensions, 0.0);
    }

    // Declared before master, home is destroyed after it, so it outlives the controller and
    // manager.
    vt_test::TempHome home;
    RecordingMaster master;
};

TEST_F(ProductControllerTest, SavedStateHasPrefixBankAndTrailerWithTheGlobals)
{
    setGlobals();
    const std::vector<uint8_t> state = save();
    ASSERT_EQ(state.size(), kStateSize);
    const uint8_t prefix[] = {0x00, 0x00, 0x00, 0x02, 'd', '7', 'w', 'K'};
    EXPECT_EQ(std::memcmp(state.data(), prefix, 8), 0);
    const uint8_t marker[] = {0xAD, 0x70, 0xA6, 0x20, 0x7A, 0x14, 0x6B, 0x41};
    EXPECT_EQ(std::memcmp(state.data() + kTrailerOffset, marker, 8), 0);
    // memcpy reads the double in this machine's byte order; entry 0 is the marker and the globals
    // follow from entry 1.
    auto entry = [&](int index) {
        double value;
        std::memcpy(&value, state.data() + kTrailerOffset + 8 * index, 8);
        return value;
    };
    EXPECT_DOUBLE_EQ(entry(1), 0.7);  // manual tempo
    EXPECT_DOUBLE_EQ(entry(2), 1.0);  // enforce manual tempo
    EXPECT_DOUBLE_EQ(entry(3), 0.0);  // show extensions
    EXPECT_DOUBLE_EQ(entry(4), 1.0);  // global
    EXPECT_DOUBLE_EQ(entry(5), 0.25); // glbl input
    EXPECT_DOUBLE_EQ(entry(10), 1.0); // glbl sensitivity
    // Entries 6..9 are not checked here; every entry from 11 up to the last one, 63, must be zero.
    for (int index = 11; index < 64; ++index)
        EXPECT_EQ(entry(index), 0.0);
}

TEST_F(ProductControllerTest, LoadingASavedStateRestoresGlobalsTempoAndExtensions)
{
    setGlobals();
    const std::vector<uint8_t> state = save();
    // The globals are changed after saving, so the load has to restore them from the state.
    master.editParameter(kManualTempo, 0.1);
    master.editParameter(kGlobal, 0.0);
    master.editParameter(kShowHideExtensions, 1.0);

    load(state);
    expectCompleteLoad();
    EXPECT_DOUBLE_EQ(master.sent(kManualTempo), 0.7);
    EXPECT_DOUBLE_EQ(master.sent(kEnforceManualTempo), 1.0);
    EXPECT_DOUBLE_EQ(master.sent(kGlobal), 1.0);
    EXPECT_DOUBLE_EQ(master.sent(kGlobalInput), 0.25);
    EXPECT_DOUBLE_EQ(master.sent(kShowHideExtensions), 0.0);
    // Saved again, the state is the same bytes.
    EXPECT_EQ(save(), state);
}

// States the host may hand back that are not what this product wrote: none may be read past its
// end, and each still finishes the load with every value within 0..1.
TEST_F(ProductControllerTest, DamagedStatesAreReadSafelyAndFinishTheLoad)
{
    // This saved state reflects no edits; each damaged case below is built from it.
    const std::vector<uint8_t> saved = save();
    auto truncated = saved;
    // One byte short gives 4712 bytes, which a later test shows is read as a state without a
    // trailer.
    truncated.pop_back();
    auto extended = saved;
    extended.push_back(0);
    auto swapped = saved;
    // Each of the two prefix words has its bytes in reverse order.
    const uint8_t swappedPrefix[] = {0x02, 0x00, 0x00, 0x00, 'K', 'w', '7', 'd'};
    std::memcpy(swapped.data(), swappedPrefix, 8);
    // 48 bytes stops one short of offset 49, where the records begin.
    auto shortHeader = std::vector<uint8_t>(saved.begin(), saved.begin() + 48);
    // Records announced but cut off inside the first value record.
    auto recordsCut = std::vector<uint8_t>(saved.begin(), saved.begin() + 49 + 168 + 20);
    // The arguments follow their use across these tests: id count, record count, bypass word, zoom
    // percent.
    auto negativeRecord = vt_test::stateHeader(38, 2, 0, 100);
    appendNameRecord(negativeRecord, 0, "x");
    vt_test::appendLe32(negativeRecord, 1);
    // The size word is -200 as an unsigned value, so a reader that adds it to its position would
    // move backwards.
    vt_test::appendLe32(negativeRecord, static_cast<uint32_t>(-200));
    vt_test::appendLe32(negativeRecord, 0);
    // The header announces 0x7fffffff records, but only one follows.
    auto hugeCount = vt_test::stateHeader(38, 0x7fffffff, 0, 100);
    appendValueRecord(hugeCount, 0, 3, 0.5f);
    auto tinyNameRecord = vt_test::stateHeader(38, 1, 0, 100);
    // The record declares a size of 4, and its single body word is 0x41414141, too small for the
    // name record the case is named after.
    vt_test::appendLe32(tinyNameRecord, 0);
    vt_test::appendLe32(tinyNameRecord, 4);
    vt_test::appendLe32(tinyNameRecord, 0);
    vt_test::appendLe32(tinyNameRecord, 0x41414141);
    std::vector<uint8_t> garbage(kStateSize);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (auto& byte : garbage)
        byte = static_cast<uint8_t>(random());
    auto garbageWithPrefix = garbage;
    // Restoring the real prefix lets the reader pass the prefix check and reach random header and
    // record bytes.
    std::memcpy(garbageWithPrefix.data(), saved.data(), 8);

    const struct {
        const char* name;
        std::vector<uint8_t> state;
    } cases[] = {
        {"empty", {}},
        {"truncated", truncated},
        {"extended", extended},
        {"swapped prefix", swapped},
        {"short header", shortHeader},
        {"records cut", recordsCut},
        {"negative record size", negativeRecord},
        {"huge record count", hugeCount},
        {"name record too small", tinyNameRecord},
        {"garbage", garbage},
        {"garbage behind a prefix", garbageWithPrefix},
    };
    // A single controller loads every case in turn, so each load also has to recover from whatever
    // the previous case left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.state);
        expectCompleteLoad();
    }
}

// The state as a machine of the other byte order writes it: every 32-bit word of prefix, header
// and records reversed, name bytes as they are; the trailer stays as this product writes it.
std::vector<uint8_t> swappedState(std::vector<uint8_t> state)
{
    // The lambda reverses four bytes at the given offset in the by-value copy of state.
    auto reverseWord = [&](std::size_t at) { std::reverse(state.begin() + at, state.begin() + at + 4); };
    reverseWord(0);
    reverseWord(4);
    reverseWord(8);
    // Byte 12 is skipped, and the nine words from offset 13 up to 49 are reversed.
    for (std::size_t at = 13; at < 49; at += 4)
        reverseWord(at);
    std::size_t at = 49;
    // The walk stops when a full 12-byte record header no longer fits before the trailer, which is
    // left as it is.
    while (at + 12 <= kTrailerOffset) {
        uint32_t type = 0;
        uint32_t size = 0;
        // Type and size are read before their words are reversed, so the walk uses native values;
        // read afterwards, size would give the wrong step.
        std::memcpy(&type, state.data() + at, 4);
        std::memcpy(&size, state.data() + at + 4, 4);
        for (std::size_t word = 0; word < 3; ++word)
            reverseWord(at + 4 * word);
        // Only records of type 1 have five body words reversed; the bodies of other records, such
        // as name bytes, are kept as they are.
        if (type == 1)
            for (std::size_t word = 0; word < 5; ++word)
                reverseWord(at + 12 + 4 * word);
        // The next record starts after the 12-byte header plus the body size.
        at += 12 + size;
    }
    return state;
}

TEST_F(ProductControllerTest, AStateInTheOtherByteOrderLoadsLikeItsNativeTwin)
{
    // Two effect ids get values different from the defaults, so the swapped load has real values
    // to reproduce.
    master.editParameter(21, 0.3f);
    master.editParameter(3, 0.8f);
    setGlobals();
    const auto native = save();
    load(native);
    // The native load's edits are the reference; the values are then changed, so the swapped load
    // must set them all again to match.
    const auto nativeEdits = master.edits;
    master.editParameter(21, 0.9);
    master.editParameter(3, 0.1);

    load(swappedState(native));
    expectCompleteLoad();
    // The whole list is compared, so ids, order and values must all match.
    EXPECT_EQ(master.edits, nativeEdits);
}

TEST_F(ProductControllerTest, WithoutATrailerTheGlobalsComeFromTheLoadedProgram)
{
    setGlobals();
    auto state = save();
    state.pop_back(); // 4712 bytes: no trailer
    load(state);
    expectCompleteLoad();
    // With no trailer, each global comes from the manager's setupA program, which the load filled
    // from the bank.
    for (int32_t id : {kManualTempo, kEnforceManualTempo, kGlobal, kGlobalInput, kGlobalSensitivity})
        EXPECT_DOUBLE_EQ(master.sent(id), master.manager->setupA.program.values[id]) << "id " << id;
}

TEST_F(ProductControllerTest, ABadTrailerIsIgnoredWholeAndTheLoadFinishes)
{
    setGlobals();
    const auto saved = save();
    auto withNaN = saved;
    // Entry 5 holds glbl input, and a NaN there makes the whole trailer invalid.
    vt_test::putLe64Double(withNaN, kTrailerOffset + 8 * 5, std::numeric_limits<double>::quiet_NaN());
    auto wrongMarker = saved;
    // Entry 0 is the marker; writing 1.0 over it makes the trailer unrecognised.
    vt_test::putLe64Double(wrongMarker, kTrailerOffset, 1.0);
    for (const auto* state : {&withNaN, &wrongMarker}) {
        load(*state);
        expectCompleteLoad();
        // The global from entry 4, itself valid, also falls back to the program, so the trailer is
        // dropped as a whole.
        EXPECT_DOUBLE_EQ(master.sent(kGlobal), master.manager->setupA.program.values[kGlobal]);
        EXPECT_DOUBLE_EQ(master.sent(kManualTempo), master.manager->setupA.program.values[kManualTempo]);
        // Bypass and zoom of the bank were applied, and so was the rest of the load.
        EXPECT_EQ(master.sendCount(kHostBypass), 1);
        EXPECT_EQ(master.sendCount(kZoomSetting), 1);
    }
}

TEST_F(ProductControllerTest, TrailerValuesAreForcedIntoTheUnitRange)
{
    auto state = save();
    // Entry 1 becomes 2.5, which is clamped to 1.0, entry 5 becomes -3.0, clamped to 0.0, and
    // entry 6 becomes infinity, clamped to 1.0 and sent as kGlobalMix.
    vt_test::putLe64Double(state, kTrailerOffset + 8 * 1, 2.5);
    vt_test::putLe64Double(state, kTrailerOffset + 8 * 5, -3.0);
    vt_test::putLe64Double(state, kTrailerOffset + 8 * 6, std::numeric_limits<double>::infinity());
    load(state);
    EXPECT_DOUBLE_EQ(master.sent(kManualTempo), 1.0);
    EXPECT_DOUBLE_EQ(master.sent(kGlobalInput), 0.0);
    EXPECT_DOUBLE_EQ(master.sent(kGlobalMix), 1.0);
}

TEST_F(ProductControllerTest, HostBypassAndZoomFromAStateAreLimited)
{
    const struct {
        int32_t bypass;
        int32_t zoomPercent;
        double sentBypass;
        double sentZoom;
    } cases[] = {
        {7, 100000, 1.0, 4.0},
        {-3, 10, 1.0, 0.7}, // any non-zero word is bypass on
        {1, 125, 1.0, 1.25},
        {0, 0, 0.0, 1.0}, // a zoom of 0 keeps the manager's 100 %
    };
    // The expectations give a zoom of the percent divided by 100, kept within 0.7..4.0: 100000
    // gives 4.0, 10 gives 0.7 and 125 gives 1.25.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bypass);
        // The zoom is reset on each pass because the zero case expects the manager's own 100 % to
        // remain.
        master.manager->zoomPercent = 100;
        auto state = vt_test::stateHeader(38, 1, c.bypass, c.zoomPercent);
        appendNameRecord(state, 0, "Hand made");
        load(state);
        EXPECT_DOUBLE_EQ(master.sent(kHostBypass), c.sentBypass);
        EXPECT_DOUBLE_EQ(master.sent(kZoomSetting), c.sentZoom);
        // hostBypass is set on the manager only through the master's editParameter, so this checks
        // that the load's bypass edit went that route.
        EXPECT_EQ(master.manager->hostBypass, c.sentBypass > 0.5 ? 1 : 0);
    }
}

TEST_F(ProductControllerTest, APredecessorStateIsConvertedSlotBySlot)
{
    // A predecessor state with 18 ids has 19 records: a name record and one value record for each
    // slot.
    auto state = vt_test::stateHeader(18, 1 + 18, 0, 100);
    appendNameRecord(state, 0, "Old one");
    for (uint32_t slot = 0; slot < 18; ++slot) {
        float value = 0.5f;
        if (slot == 3)
            value = 0.3f; // delay time, rescaled from the predecessor's 3200 ms range
        if (slot == 13)
            value = 1.0f; // inf repeat: never carried over
        if (slot == 16)
            value = 0.0f; // note numerator 1
        if (slot == 17)
            value = 0.25f; // note denominator 4
        appendValueRecord(state, 0, slot, value);
    }
    load(state);
    expectCompleteLoad();
    // 0.3 in slot 3 is expected to arrive as 0.1, and Inf Repeat at 1.0 as 0.0.
    EXPECT_NEAR(master.sent(kDelayTime), 0.1, 1e-7);
    EXPECT_DOUBLE_EQ(master.sent(kInfRepeat), 0.0);
    EXPECT_NEAR(master.sent(kDelayNote), 0.3728813559322, 1e-12);
    EXPECT_NEAR(master.sent(kInput), 0.5, 1e-7);
    // Ids the predecessor never had take its defaults: "Legacy" mode, positive envelope.
    EXPECT_NEAR(master.sent(kProcessingMode), 1.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(master.sent(kEnvInvert), 1.0);
}

// Dly-Clk Mode is answered with an edit of our own only for changes that were not the host's,
// never while Inf Repeat is on, and never inside a load.
TEST_F(ProductControllerTest, DelayClockModeIsEchoedOnlyForOwnChangesOutsideLoads)
{
    const struct {
        const char* name;
        bool infRepeat;
        bool fromHost;
        bool insideLoad;
        bool echoed;
    } cases[] = {
        {"editor change", false, false, false, true},
        {"host automation", false, true, false, false},
        {"inf repeat on", true, false, false, false},
        {"inside a load", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& controller = *master.controller;
        // Inf Repeat is set on the controller directly, before the edits are cleared, so it does
        // not count as an echo.
        controller.setParamNormalized(kInfRepeat, c.infRepeat ? 1.0 : 0.0);
        // Setting kBeginLoad opens a load; kEndLoad is sent in every case, so the next case starts
        // outside a load.
        if (c.insideLoad)
            controller.setParamNormalized(kBeginLoad, 1.0);
        // setHostChange marks only the next change as the host's and is cleared right after it.
        controller.setHostChange(c.fromHost);
        // Clearing here leaves only the edits raised by the Dly-Clk Mode change.
        master.edits.clear();
        controller.setParamNormalized(kDelayClockMode, 1.0);
        controller.setHostChange(false);
        controller.setParamNormalized(kEndLoad, 1.0);
        EXPECT_EQ(master.sendCount(kDelayClockMode), c.echoed ? 1 : 0);
    }
}

TEST_F(ProductControllerTest, IdlePicksUpASharedSettingChangedByAnotherInstance)
{
    // Idle with no change sends nothing; after a direct write to the shared store, one idle sends
    // the new value, and the next idle sends nothing again.
    master.controller->onIdle();
    EXPECT_TRUE(master.edits.empty());
    ::writeGlobalSetting(kNoteViewStyle, 1.0);
    master.controller->onIdle();
    EXPECT_DOUBLE_EQ(master.sent(kNoteViewStyle), 1.0);
    master.edits.clear();
    master.controller->onIdle();
    EXPECT_TRUE(master.edits.empty());
}

} // namespace
