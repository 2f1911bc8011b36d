// Preset manager: loading and applying factory and user presets, previous/next, the working
// program and modified flag, A/B setups.
#include "PresetTestSupport.h"

#include "parameters/ParameterTable.h"
#include "presets/FactoryBank.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

using namespace vt_test;

namespace {

// The ids a preset load sends, in order: ids 0..7, 15..33, 36 and 37.
std::vector<int32_t> expectedLoadIds()
{
    // The sequence opens with kBeginLoad and closes with kEndLoad around 29 ids (8 + 19 + 2), 31
    // entries in all; ids 8..14, 34 and 35 are never sent by a load.
    std::vector<int32_t> ids{kBeginLoad};
    for (int32_t id = 0; id < 38; ++id)
        if ((id <= 7) || (id >= 15 && id <= 33) || id == 36 || id == 37)
            ids.push_back(id);
    ids.push_back(kEndLoad);
    return ids;
}

class PresetManagerTest : public testing::Test {
protected:
    void SetUp() override { controller.echoTo = nullptr; }

    QelPresetManager& makeManager()
    {
        // echoTo is set only after construction, so what the manager later sends to the controller
        // comes back through onParameterChange, the way a host echoes edits.
        manager = std::make_unique<QelPresetManager>(&controller, &clock);
        controller.echoTo = manager.get();
        return *manager;
    }

    TempHome home;
    FakeClock clock;
    RecordingController controller;
    // Declared last, the manager is destroyed first, while the controller and clock it points to
    // still exist.
    std::unique_ptr<QelPresetManager> manager;
};

} // namespace

TEST_F(PresetManagerTest, ANewManagerHoldsDefaultInBothSetupsAndSendsNothing)
{
    QelPresetManager& m = makeManager();
    EXPECT_STREQ(m.setupA.program.name, "Default");
    EXPECT_FALSE(m.setupA.modified);
    for (int32_t id : {8, 9, 10, 11, 12, 13, 14, 34, 35})
        EXPECT_EQ(m.setupA.program.values[id], 0.5f) << id;
    // Compares 2 × sizeof(QelPresetProgram) bytes from the start of each setup, so both setups
    // must begin identical.
    EXPECT_EQ(std::memcmp(&m.setupA, &m.setupB, sizeof(QelPresetProgram) * 2), 0);
    EXPECT_EQ(m.location, (QelPresetLocation{0, 0, 0}));
    EXPECT_EQ(m.activeProgram, &m.setupA.program);
    // Index 132 of the 134 factory presets is "Init".
    EXPECT_STREQ(m.factoryPrograms[132].name, "Init");
    EXPECT_STREQ(m.bank[0].name, "Default");
    EXPECT_TRUE(controller.edits.empty());
}

TEST_F(PresetManagerTest, LoadingAFactoryPresetSendsItsValuesBetweenBeginAndEndAndKeepsGlobals)
{
    QelPresetManager& m = makeManager();
    m.onParameterChange(kSideChainMonitor, 0.9);
    // Only the edits sent by the load itself are checked.
    controller.edits.clear();

    m.selectEntry(5);
    EXPECT_EQ(controller.editIds(), expectedLoadIds());
    double values[38];
    char name[32];
    getFactoryPreset(5, values, name, nullptr);
    EXPECT_STREQ(m.activeProgram->name, name);
    // The program stores floats, so the value the controller receives is the factory double
    // narrowed to float and widened again.
    EXPECT_EQ(controller.lastValue(kDelayTime), double(float(values[kDelayTime])));
    // S.C.Monitor is global and in presets: a factory preset keeps the current value.
    EXPECT_FLOAT_EQ(m.activeProgram->values[kSideChainMonitor], 0.9f);
    EXPECT_FALSE(*m.activeModified);
    EXPECT_EQ(m.location.entry, 5);
}

TEST_F(PresetManagerTest, LoadingAUserPresetSendsItsValuesIncludingTheMonitor)
{
    QelPresetProgram program = makeProgram("x", 0.3f);
    program.values[kSideChainMonitor] = 0.0f;
    // The file's monitor value is 0 while the manager's is set to 1.0, so the assertion at 195
    // shows a user preset overrides it, unlike a factory one.
    writePresetFileAt(home.userPresetFolder() / "Mine.qel", program);
    QelPresetManager& m = makeManager();
    m.onParameterChange(kSideChainMonitor, 1.0);
    // Folder 0 of My Presets is "All", whose entry 0 is the only file, Mine.qel.
    m.location = {kMyPresetsTree, 0, 0};
    controller.edits.clear();

    m.selectEntry(0);
    EXPECT_EQ(controller.editIds(), expectedLoadIds());
    EXPECT_STREQ(m.activeProgram->name, "Mine");
    EXPECT_EQ(m.activeProgram->values[kSideChainMonitor], 0.0f);
    EXPECT_EQ(controller.lastValue(kFeedback), double(program.values[kFeedback]));
    // Ids outside presets are never changed by a load.
    EXPECT_EQ(m.activeProgram->values[kGlobalInput], 0.5f);
}

TEST_F(PresetManagerTest, AnUnreadableEntryIsTakenAsErrorLoadingPreset)
{
    fs::create_directories(home.userPresetFolder());
    // A one-byte file that exists but holds no preset.
    touchFile(home.userPresetFolder() / "bad.qel");
    QelPresetManager& m = makeManager();
    const QelPresetProgram before = *m.activeProgram;
    // Entry -1 makes selecting entry 0 a real change, which is why an undo step exists afterwards.
    m.location = {kMyPresetsTree, 0, -1};
    m.selectEntry(0);
    // A failed load renames the program but keeps its values and leaves it unmodified.
    EXPECT_STREQ(m.activeProgram->name, "error loading preset");
    EXPECT_EQ(std::memcmp(m.activeProgram->values, before.values, sizeof before.values), 0);
    EXPECT_FALSE(*m.activeModified);
    EXPECT_TRUE(m.canUndo());
}

TEST_F(PresetManagerTest, NextAndPreviousStopAtTheEndsAndDoNothingInAnEmptyFolder)
{
    QelPresetManager& m = makeManager();
    // Folder 0 of the application tree holds 134 entries, so 133 is the last: stepping past it
    // stays on 133 but still reloads and resends it.
    m.location = {kApplicationTree, 0, 132};
    m.selectNextEntry();
    EXPECT_EQ(m.location.entry, 133);
    controller.edits.clear();
    m.selectNextEntry();
    EXPECT_EQ(m.location.entry, 133);
    EXPECT_EQ(controller.editIds(), expectedLoadIds()); // reloaded and sent again

    // From entry -1, previous goes to entry 0; a second previous stays there.
    m.location.entry = -1; // after a paste
    m.selectPreviousEntry();
    EXPECT_EQ(m.location.entry, 0);
    m.selectPreviousEntry();
    EXPECT_EQ(m.location.entry, 0);

    // The user folder is empty here, so neither step sends anything or moves the entry.
    m.location = {kMyPresetsTree, 0, -1};
    controller.edits.clear();
    m.selectNextEntry();
    m.selectPreviousEntry();
    EXPECT_TRUE(controller.edits.empty());
    EXPECT_EQ(m.location.entry, -1);
}

TEST_F(PresetManagerTest, TheWorkingProgramFollowsChangesAndModifiedComparesWithTheLoadedOne)
{
    QelPresetManager& m = makeManager();
    // modified comes from comparing the working program with the loaded one, so moving a value
    // back to its loaded value clears it again.
    const float loaded = m.activeLoadedProgram->values[kFeedback];
    m.onParameterChange(kFeedback, 0.77);
    EXPECT_FLOAT_EQ(m.activeProgram->values[kFeedback], 0.77f);
    EXPECT_TRUE(*m.activeModified);
    m.onParameterChange(kFeedback, double(loaded));
    EXPECT_FALSE(*m.activeModified);

    // 7.0 is stored as 1.0; the next line restores the loaded value so the snapshot below is
    // unmodified.
    m.onParameterChange(kMix, 7.0); // clamped
    EXPECT_EQ(m.activeProgram->values[kMix], 1.0f);
    m.onParameterChange(kMix, double(m.activeLoadedProgram->values[kMix]));

    const QelPresetProgram before = *m.activeProgram;
    const int32_t steps = m.newestStep;
    // A NaN value and ids 39 and -1 are dropped, without touching the program or adding an undo
    // step.
    m.onParameterChange(kFeedback, std::nan("")); // dropped
    m.onParameterChange(39, 0.1);
    m.onParameterChange(-1, 0.1);
    EXPECT_EQ(std::memcmp(&before, m.activeProgram, sizeof before), 0);
    EXPECT_EQ(m.newestStep, steps);

    // Id 38 only recomputes the flag.
    *m.activeModified = true;
    // Id 38 is still echoed by RecordingController, which passes ids 0..38, yet it changes no
    // value.
    m.onParameterChange(38, 0.3);
    EXPECT_FALSE(*m.activeModified);
    EXPECT_EQ(std::memcmp(&before, m.activeProgram, sizeof before), 0);
}

TEST_F(PresetManagerTest, EchoesOfAnAppliedProgramChangeNothing)
{
    QelPresetManager& m = makeManager();
    QelPresetProgram other = makeProgram("other", 0.1f);
    const QelPresetProgram before = *m.activeProgram;
    const int32_t steps = m.newestStep;
    // Every value sent here comes back through onParameterChange, yet the active program, step
    // count and modified flag must all stay as they were.
    m.applyProgram(&other); // the recording controller echoes every value back
    EXPECT_EQ(std::memcmp(&before, m.activeProgram, sizeof before), 0);
    EXPECT_EQ(m.newestStep, steps);
    EXPECT_FALSE(*m.activeModified);

    // Neither a manager without a controller nor a null program may crash.
    QelPresetManager silent(nullptr);
    silent.applyProgram(&other); // no host: nothing to do
    m.applyProgram(nullptr);
}

TEST_F(PresetManagerTest, ABSetupsSwitchAndCopyWithoutHistory)
{
    QelPresetManager& m = makeManager();
    m.onParameterChange(kDepth, 0.9);
    const int32_t steps = m.newestStep;

    controller.edits.clear();
    // Switching to B sends B's whole program as a load and moves all three active pointers into
    // setupB.
    m.switchToSetup(true);
    EXPECT_TRUE(m.isSetupBActive());
    EXPECT_EQ(m.activeProgram, &m.setupB.program);
    EXPECT_EQ(m.activeLoadedProgram, &m.setupB.loadedProgram);
    EXPECT_EQ(m.activeModified, &m.setupB.modified);
    EXPECT_EQ(controller.editIds(), expectedLoadIds());
    EXPECT_EQ(controller.lastValue(kDepth), double(m.setupB.program.values[kDepth]));
    EXPECT_FALSE(m.setupB.modified);

    // Gaps of 100 ms keep each change out of the 50 ms join window, so each makes its own step.
    clock.now += 100;
    m.onParameterChange(kDepth, 0.1);
    EXPECT_FLOAT_EQ(m.setupA.program.values[kDepth], 0.9f);
    // A now differs from its loaded program, so copying into it sets A's modified flag.
    m.copySetup(false); // B to A
    EXPECT_FLOAT_EQ(m.setupA.program.values[kDepth], 0.1f);
    EXPECT_TRUE(m.setupA.modified);

    m.switchToSetup(false);
    clock.now += 100;
    m.onParameterChange(kDepth, 0.4);
    m.copySetup(true); // A to B
    EXPECT_FLOAT_EQ(m.setupB.program.values[kDepth], 0.4f);
    // The ring has 32 slots, so the step index wraps modulo 32; switching and copying added no
    // steps.
    EXPECT_EQ(m.newestStep, (steps + 2) % 32); // only the two parameter changes made steps
}

TEST_F(PresetManagerTest, ZoomIsKeptInPercentAndStored)
{
    QelPresetManager& m = makeManager();
    m.setZoom(1.25);
    // 1.25 is kept as 125 percent, and stored as 0.125.
    EXPECT_EQ(m.zoomPercent, 125);
    EXPECT_DOUBLE_EQ(m.getZoom(), 1.25);
    double stored = -1;
    ASSERT_TRUE(readGlobalSetting(kZoomSetting, &stored));
    EXPECT_FLOAT_EQ(float(stored), 0.125f);
    // 0.005 falls back to 100 percent.
    m.setZoom(0.005);
    EXPECT_EQ(m.zoomPercent, 100);
}

TEST_F(PresetManagerTest, TheDestructorWritesHintsOnlyWhenThisProcessChangedThem)
{
    double stored = -1;
    {
        // A manager that never saw hints change writes no hints setting when destroyed.
        QelPresetManager untouched(nullptr);
    }
    EXPECT_FALSE(readGlobalSetting(kHintsSetting, &stored));

    const int32_t saved = gHintsEnabled;
    {
        QelPresetManager m(nullptr);
        gHintsEnabled = 1 - saved; // the configuration menu's switch
    }
    ASSERT_TRUE(readGlobalSetting(kHintsSetting, &stored));
    EXPECT_EQ(stored, double(1 - saved));
    gHintsEnabled = saved;
}
