// Slow random wander of the delay clock (about +-0.0001) for the "Full" processing mode.
#pragma once

#include <cstdint>

#include "dsp/NoiseGenerator.h"

// Models the modelled unit's free-running clock oscillator, whose frequency wanders by up to
// 0.01 %: a new target every 4 to 10 seconds, approached through three 1/6 Hz one-poles.
class RandomDrift {
public:
    static constexpr double kMaxDeviation = 0.0001; // of the clock factor

    // Rates below 44100 or above 800000 Hz count as 44100. Restarts the wander, keeps the noise going.
    void setup(double rate);
    // The clock deviation for this sample.
    double process();

    double sampleRate() const { return rate; }
    int32_t samplesToNextTarget() const { return countdown; }
    double target() const { return driftTarget; }

private:
    static constexpr double kGuard = 1e-26;
    double rate = 44100.0;
    NoiseGenerator noise;
    double driftCoef = 0.0;
    double stage1 = 0.0, stage2 = 0.0, stage3 = 0.0;
    int32_t countdown = 1; // samples until the next target
    double driftTarget = 0.0;
};
