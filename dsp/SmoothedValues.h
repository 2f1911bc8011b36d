// The settings that glide toward their targets, one 30 Hz one-pole step per sample: one list, one place.
#pragma once

#include <cmath>

#include "dsp/SignalMath.h"

// One value of each; used for the targets and for the values on their way.
struct SmoothedSet {
    double inputGain = 1.0;
    double outputGain = 1.0;
    double feedback = 0.0;
    double mix = 0.5;
    double process = 1.0; // 1 processing, 0 passing the dry input
    double sideChainMonitor = 0.0;
    double sideChainIntExt = 0.0;
    double bypass = 0.0; // 1 mutes the delay's input
    double depth = 0.0;  // the modulation depth curve
};

// Engines copy the values into a local SmoothedSet, step it per sample, and store it at the end of
// the block.
class SmoothedValues {
public:
    static constexpr double kCornerHz = 30.0;
    // Feedback below this is taken as 0, so the loop dies out instead of decaying forever.
    static constexpr double kFeedbackFloor = 1e-5;

    void setup(double sampleRate)
    {
        pole = std::exp(-dspmath::kTwoPi * kCornerHz / sampleRate);
        gain = 1.0 - pole;
    }
    // Every value at its target at once.
    void jumpTo(const SmoothedSet& targets) { current = targets; }
    const SmoothedSet& values() const { return current; }
    void store(const SmoothedSet& values) { current = values; }

    // One step of every value. Feedback is not flushed (it snaps to 0 instead); the depth takes
    // the engine's own flushing constant.
    void step(SmoothedSet& v, const SmoothedSet& t, double depthGuard) const
    {
        v.inputGain = glide(v.inputGain, t.inputGain, kGuard);
        v.outputGain = glide(v.outputGain, t.outputGain, kGuard);
        v.feedback = gain * t.feedback + pole * v.feedback;
        v.mix = glide(v.mix, t.mix, kGuard);
        v.process = glide(v.process, t.process, kGuard);
        v.sideChainMonitor = glide(v.sideChainMonitor, t.sideChainMonitor, kGuard);
        v.sideChainIntExt = glide(v.sideChainIntExt, t.sideChainIntExt, kGuard);
        v.bypass = glide(v.bypass, t.bypass, kGuard);
        if (std::fabs(v.feedback) < kFeedbackFloor)
            v.feedback = 0.0;
        v.depth = glide(v.depth, t.depth, depthGuard);
    }

    // A bypassed block: the values the wet path needs jump to their targets; output gain, mix and
    // feedback move one step per block, so they still glide when processing resumes.
    void stepBypassed(const SmoothedSet& t)
    {
        current.inputGain = t.inputGain;
        current.outputGain = gain * t.outputGain + pole * current.outputGain;
        current.mix = gain * t.mix + pole * current.mix;
        current.feedback = gain * t.feedback + pole * current.feedback;
        current.sideChainIntExt = t.sideChainIntExt;
        current.sideChainMonitor = t.sideChainMonitor;
        current.bypass = t.bypass;
        current.process = t.process;
    }

private:
    static constexpr double kGuard = dspmath::denormalGuard;
    double glide(double value, double target, double guard) const
    {
        return dspmath::flush(gain * target + pole * value, guard);
    }

    double pole = 0.0, gain = 1.0;
    SmoothedSet current;
};
