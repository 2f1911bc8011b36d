// Undo history of the preset manager: a ring of 32 selection and parameter-change steps.
#include "presets/QelPresetManager.h"

#include "platform/os/TickClock.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetScan.h"

#include <cmath>

namespace {

// Values are compared at a resolution of 1/10000, so sub-step jitter makes no history step.
int32_t historyUnits(double value)
{
    return int32_t(value * 10000.0 + 0.5);
}

} // namespace

void QelPresetManager::beginUndoStep()
{
    if (undoing)
        return;
    // Behind the newest step, not the current one: undone steps stay reachable.
    newestStep = currentStep = nextUndoIndex(newestStep);
    QelUndoStep& step = undoSteps[newestStep];
    step.selectsPreset = true;
    step.beforeLocation = location;
    step.beforeProgram = *activeProgram;
    step.afterLocation = {-1, -1, -1};
    if (newestStep == oldestStep)
        oldestStep = nextUndoIndex(oldestStep);
}

void QelPresetManager::endUndoStep()
{
    if (undoing)
        return;
    QelUndoStep& step = undoSteps[newestStep];
    step.afterLocation = location;
    if (step.afterLocation == step.beforeLocation)
        newestStep = currentStep = previousUndoIndex(newestStep);
}

void QelPresetManager::recordParameterChange(int32_t id, double value)
{
    // Id 38 passes the range check but has no value in a program.
    if (id < 0 || id >= kPresetParameterCount)
        return;
    if (historyUnits(activeProgram->values[id]) == historyUnits(value))
        return;

    const uint32_t now = clock->nowMs();
    const uint32_t elapsed = Kelvorn::ticksSince(now, lastChangeTick);
    lastChangeTick = now;

    // A quick follow-up joins the current parameter step; it never joins a selection step, a redo
    // step or the empty ring, where it would be lost from the history.
    const QelUndoStep& newest = undoSteps[newestStep];
    const bool canJoin = currentStep == newestStep && currentStep != oldestStep && !newest.selectsPreset;
    if (elapsed <= kUndoJoinMs && canJoin) {
        undoSteps[newestStep].afterProgram.values[id] = float(value);
        return;
    }

    newestStep = currentStep = nextUndoIndex(currentStep);
    QelUndoStep& step = undoSteps[newestStep];
    step.selectsPreset = false;
    step.beforeProgram = *activeProgram;
    step.afterProgram = *activeProgram;
    step.afterProgram.values[id] = float(value);
    if (newestStep == oldestStep)
        oldestStep = nextUndoIndex(oldestStep);
}

void QelPresetManager::goToLocation(const QelPresetLocation& where)
{
    // A selection step that was never closed has no place to go to.
    if (where.tree < kApplicationTree || where.tree > kMyPresetsTree)
        return;
    if (location.tree != where.tree) {
        location.tree = where.tree;
        if (where.tree == kMyPresetsTree)
            scanUserPresets();
    }
    location.folder = where.folder;
    // A step taken after a paste or a state load names no entry: nothing to reload.
    if (where.entry >= 0)
        selectEntry(where.entry);
    else
        location.entry = where.entry;
}

void QelPresetManager::takeSentProgram(const QelPresetProgram& program)
{
    *activeProgram = program;
    updateModified();
}

void QelPresetManager::undo()
{
    undoing = true;
    if (currentStep != oldestStep) {
        const QelUndoStep step = undoSteps[currentStep];
        if (step.selectsPreset)
            goToLocation(step.beforeLocation);
        applyProgram(&step.beforeProgram);
        takeSentProgram(step.beforeProgram);
        currentStep = previousUndoIndex(currentStep);
    }
    undoing = false;
}

void QelPresetManager::redo()
{
    undoing = true;
    if (currentStep != newestStep) {
        currentStep = nextUndoIndex(currentStep);
        const QelUndoStep step = undoSteps[currentStep];
        if (step.selectsPreset) {
            goToLocation(step.afterLocation);
        } else {
            applyProgram(&step.afterProgram);
            takeSentProgram(step.afterProgram);
        }
    }
    undoing = false;
}
