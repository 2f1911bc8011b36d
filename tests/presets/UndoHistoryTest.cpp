// Undo history: the 32-step ring, joining changes within 50 ms (also across the 32-bit wrap), redo
// cut-off, selection steps and what the active program holds after undo and redo.
#include "PresetTestSupport.h"

#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"

#include <algorithm>
#include <cstring>

using namespace vt_test;

namespace {

class UndoHistoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Tests also call SetUp after manager.reset(), so the old manager is gone before the new
        // one builds its trees and sees files written since.
        manager = std::make_unique<QelPresetManager>(&controller, &clock);
        controller.echoTo = manager.get();
    }

    // A user's change: the host echoes it to the manager.
    void change(int32_t id, double value, uint32_t afterMs = 100)
    {
        // The default 100 ms gap is past the 50 ms join window, so each change makes its own step.
        clock.now += afterMs;
        manager->onParameterChange(id, value);
    }

    int32_t undoAll()
    {
        int32_t n = 0;
        // Counts how many steps can be undone from here.
        while (manager->canUndo()) {
            manager->undo();
            ++n;
        }
        return n;
    }

    float feedback() const { return manager->activeProgram->values[kFeedback]; }

    TempHome home;
    FakeClock clock;
    RecordingController controller;
    std::unique_ptr<QelPresetManager> manager;
};

} // namespace

TEST_F(UndoHistoryTest, ARingOf32KeepsTheLast31Changes)
{
    // 32 changes into a 32-slot ring leave only 31 undoable steps.
    for (int i = 1; i <= 32; ++i)
        change(kFeedback, i / 100.0);
    for (int i = 0; i < 31; ++i) {
        ASSERT_TRUE(manager->canUndo()) << i;
        manager->undo();
    }
    // The 31 undos reach the first change's value, 0.01, not the value before it.
    EXPECT_FLOAT_EQ(feedback(), 0.01f); // the first change's own before state is gone
    EXPECT_EQ(controller.lastValue(kFeedback), double(0.01f));

    controller.edits.clear();
    manager->undo(); // the 32nd does nothing
    EXPECT_TRUE(controller.edits.empty());
    EXPECT_FLOAT_EQ(feedback(), 0.01f);

    for (int i = 0; i < 31; ++i)
        manager->redo();
    // 31 redos go back to the newest change, 0.32.
    EXPECT_FLOAT_EQ(feedback(), 0.32f);
    EXPECT_FALSE(manager->canRedo());
    controller.edits.clear();
    manager->redo();
    EXPECT_TRUE(controller.edits.empty());
}

TEST_F(UndoHistoryTest, ChangesWithin50msJoinEvenAcrossTheTickWrap)
{
    struct Case {
        uint32_t start;
        uint32_t gap;
        int32_t steps;
    } cases[] = {{1000, 50, 1}, {1000, 51, 3}, {0xFFFFFFE0u, 50, 1}, {0xFFFFFFE0u, 51, 3}};
    for (const Case& c : cases) {
        // Each case gets a new manager, and SetUp wires the controller's echo to it.
        manager.reset();
        SetUp();
        clock.now = c.start;
        change(kFeedback, 0.2, 0);
        change(kFeedback, 0.3, c.gap);
        change(kDepth, 0.4, c.gap);
        EXPECT_EQ(undoAll(), c.steps) << "start " << c.start << " gap " << c.gap;
        // Undoing everything brings depth back to its loaded value.
        EXPECT_FLOAT_EQ(manager->activeProgram->values[kDepth], manager->activeLoadedProgram->values[kDepth]);
    }
}

TEST_F(UndoHistoryTest, ADragMakesOneStepAndTinyChangesNone)
{
    const float before = feedback();
    // Twenty changes 20 ms apart all fall inside the join window and make one step.
    for (int i = 0; i < 20; ++i)
        change(kFeedback, 0.3 + i * 0.01, 20);
    EXPECT_EQ(undoAll(), 1);
    EXPECT_FLOAT_EQ(feedback(), before);

    change(kMix, 0.5);
    const int32_t newest = manager->newestStep;
    // 0.50004 differs from 0.5 by less than 1/10000, so no step is made, yet the value is still
    // stored.
    change(kMix, 0.50004); // same at a resolution of 1/10000
    EXPECT_EQ(manager->newestStep, newest);
    EXPECT_FLOAT_EQ(manager->activeProgram->values[kMix], 0.50004f);
}

TEST_F(UndoHistoryTest, UndoAndRedoLeaveTheSentProgramActive)
{
    change(kFeedback, 0.6);
    manager->undo();
    // After the undo the active program equals the loaded one in every byte.
    EXPECT_EQ(std::memcmp(manager->activeProgram, manager->activeLoadedProgram, sizeof(QelPresetProgram)), 0);
    EXPECT_FALSE(*manager->activeModified);
    manager->redo();
    EXPECT_FLOAT_EQ(feedback(), 0.6f);
    EXPECT_EQ(controller.lastValue(kFeedback), double(0.6f));
    EXPECT_TRUE(*manager->activeModified);
}

TEST_F(UndoHistoryTest, ANewChangeCutsRedoButASelectionKeepsUndoneStepsReachable)
{
    for (double v : {0.1, 0.2, 0.3})
        change(kFeedback, v);
    manager->undo();
    manager->undo();
    // The new change discards both undone steps, leaving the steps for 0.1 and 0.9.
    change(kFeedback, 0.9);
    EXPECT_FALSE(manager->canRedo());
    EXPECT_EQ(undoAll(), 2);

    for (double v : {0.1, 0.2, 0.3})
        change(kDepth, v);
    manager->undo();
    manager->undo();
    manager->selectEntry(7);
    EXPECT_FALSE(manager->canRedo());
    // The selection goes behind the newest step: both undone steps can be undone again.
    EXPECT_EQ(undoAll(), 4);
}

TEST_F(UndoHistoryTest, AChangeRightAfterASelectionGetsItsOwnStep)
{
    change(kFeedback, 0.2);
    clock.now += 10;
    manager->selectEntry(3);
    // This change comes 10 ms after the selection but is not joined to it, so undo reverts only
    // the change and entry 3 stays selected.
    change(kFeedback, 0.8, 10);
    manager->undo();
    EXPECT_EQ(manager->location.entry, 3);
    EXPECT_NE(feedback(), 0.8f);
}

TEST_F(UndoHistoryTest, SelectingTheSameEntryLeavesNoStep)
{
    // The location is already (0, 0, 0), so no step is made.
    manager->selectEntry(0); // already at (0, 0, 0)
    EXPECT_FALSE(manager->canUndo());
    // 31 changes fill every undoable place in the ring.
    for (int i = 0; i < 31; ++i)
        change(kFeedback, 0.01 * (i + 1));
    const int32_t oldest = manager->oldestStep;
    manager->selectEntry(manager->location.entry);
    // So only 30 of the 31 changes stay undoable.
    EXPECT_EQ(manager->oldestStep, (oldest + 1) % 32); // the full ring lost its oldest step all the same
    EXPECT_EQ(undoAll(), 30);
}

TEST_F(UndoHistoryTest, UndoingASelectionReturnsToTheEntryAndThenToTheProgramBefore)
{
    change(kFeedback, 0.66);
    manager->selectEntry(9);
    const QelPresetProgram selected = *manager->activeProgram;
    controller.edits.clear();
    manager->undo();
    EXPECT_EQ(manager->location, (QelPresetLocation{0, 0, 0}));
    EXPECT_FLOAT_EQ(feedback(), 0.66f);
    EXPECT_STREQ(manager->activeProgram->name, "Default");
    // The program before the step differs from the reloaded entry 0, so it counts as modified.
    EXPECT_TRUE(*manager->activeModified);
    // Entry 0 is reloaded and sent, then the program before the step.
    const std::vector<int32_t> ids = controller.editIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kBeginLoad), 2);

    manager->redo();
    EXPECT_EQ(manager->location.entry, 9);
    // Redo selects entry 9 again with exactly the program it had.
    EXPECT_EQ(std::memcmp(manager->activeProgram, &selected, sizeof selected), 0);
}

TEST_F(UndoHistoryTest, AStepFromNoEntryIsUndoneWithoutAReload)
{
    // With entry -1 there is nothing to reload, so undo sends only one load.
    manager->location.entry = -1; // as after a paste
    manager->selectEntry(4);
    controller.edits.clear();
    manager->undo();
    EXPECT_EQ(manager->location.entry, -1);
    const std::vector<int32_t> ids = controller.editIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kBeginLoad), 1);
}

TEST_F(UndoHistoryTest, UndoIntoMyPresetsRescansTheUserFolder)
{
    writePresetFileAt(home.userPresetFolder() / "b.qel", makeProgram("b", 0.2f));
    manager.reset();
    // The file exists before the manager is rebuilt, so the scan finds it as entry 0.
    SetUp();
    manager->location = {kMyPresetsTree, 0, -1};
    manager->selectEntry(0);
    ASSERT_STREQ(manager->activeProgram->name, "b");

    // The begin and end calls wrap a location change made directly, outside selectEntry, as one
    // step.
    manager->beginUndoStep(); // the browser switching trees
    manager->location = {kApplicationTree, 0, 2};
    manager->endUndoStep();

    // "a" sorts before "b", so after the rescan undo finds "a" at entry 0: it is the loaded
    // program while "b" comes back as the active one.
    writePresetFileAt(home.userPresetFolder() / "a.qel", makeProgram("a", 0.7f));
    manager->undo();
    EXPECT_EQ(manager->location, (QelPresetLocation{kMyPresetsTree, 0, 0}));
    EXPECT_STREQ(manager->activeLoadedProgram->name, "a"); // entry 0 after the rescan
    EXPECT_STREQ(manager->activeProgram->name, "b");       // then the program before the step
}
