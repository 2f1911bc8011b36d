// When a held nudge button repeats its step, and with which value.
#pragma once

#include <cstdint>

// Value a repeat reports: 1.0 is the fine step (1 ms or one note row), 0.7 the delay buttons' coarse step
// (25 ms) after five seconds of holding.
inline constexpr double kNudgeFineRepeat = 1.0;
inline constexpr double kNudgeCoarseRepeat = 0.7;

struct QelNudgeRepeat {
    bool fire;
    double value;
};

// heldMs: since the press; sinceLastMs: since the last repeat (or the press). Nothing for the first
// 500 ms; then every 200 ms; delay buttons from 2.5 s every 35 ms, coarse from 5 s.
QelNudgeRepeat nudgeRepeatFor(bool delayButton, uint32_t heldMs, uint32_t sinceLastMs);
