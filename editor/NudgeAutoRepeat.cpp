// Nudge button auto-repeat timing.
#include "editor/NudgeAutoRepeat.h"

QelNudgeRepeat nudgeRepeatFor(bool delayButton, uint32_t heldMs, uint32_t sinceLastMs)
{
    if (heldMs <= 500)
        return {false, 0.0};
    // At heldMs 3000 a delay button fires once more than 35 ms have passed, fine; past 5000 ms
    // held, coarse.
    if (delayButton && heldMs >= 2500)
        return {sinceLastMs > 35, heldMs > 5000 ? kNudgeCoarseRepeat : kNudgeFineRepeat};
    return {sinceLastMs > 200, kNudgeFineRepeat};
}
