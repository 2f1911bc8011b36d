// Slow random wander of the delay clock (about +-0.0001) for the "Full" processing mode.
#pragma once

#include <cstdint>

#include "dsp/NoiseGenerator.h"

struct RandomDrift {
    // Rates below 44100 or above 800000 Hz count as 44100. Restarts the wander, keeps the noise going.
    void setup(double rate);
    // A new target every 4 to 10 seconds, approached through three 1/6 Hz one-poles.
    double tick();

    double sampleRate = 44100.0;
    NoiseGenerator noise;
    double driftCoef = 0.0;
    double stage1 = 0.0, stage2 = 0.0, stage3 = 0.0;
    int32_t countdown = 1; // samples until the next target
    double driftTarget = 0.0;
};
