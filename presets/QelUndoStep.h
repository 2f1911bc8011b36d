// One step of the preset manager's undo history, and the ring arithmetic of its 32 slots.
#pragma once

#include "presets/QelPresetLocation.h"
#include "presets/QelPresetProgram.h"

#include <cstdint>

inline constexpr int32_t kUndoStepCount = 32;
// Changes that follow each other within this many milliseconds are joined into one step.
inline constexpr uint32_t kUndoJoinMs = 50;

struct QelUndoStep {
    QelPresetProgram afterProgram{};  // parameter step: the active program after the change(s)
    QelPresetProgram beforeProgram{}; // the active program before the step
    bool selectsPreset = false;
    QelPresetLocation beforeLocation{-1, -1, -1}; // selection step: where the manager was
    QelPresetLocation afterLocation{-1, -1, -1};  // selection step: where it went; -1s until closed
};

// Ring positions stay within 0..31 in both directions.
inline int32_t nextUndoIndex(int32_t index)
{
    return (index + 1) % kUndoStepCount;
}
inline int32_t previousUndoIndex(int32_t index)
{
    return (index + kUndoStepCount - 1) % kUndoStepCount;
}
