// Random clock drift: a new target every 4 to 10 seconds, smoothed by three one-poles.
#include "dsp/RandomDrift.h"

#include <algorithm>
#include <cmath>

#include "dsp/SignalMath.h"

void RandomDrift::setup(double rate)
{
    sampleRate = std::max(44100.0, rate);
    if (!(sampleRate <= 800000.0))
        sampleRate = 44100.0;
    countdown = 1;
    driftTarget = 0.0;
    stage1 = stage2 = stage3 = 0.0;
    driftCoef = 1.0 - std::exp(-6.28 / (6.0 * sampleRate));
}

double RandomDrift::tick()
{
    constexpr double kGuard = 1e-26;
    countdown -= 1;
    if (countdown <= 0) {
        countdown = int32_t((noise.draw() * 6.0 + 4.0) * sampleRate);
        driftTarget = noise.draw() * 0.0002 - 0.0001;
    }
    stage1 = dspmath::flush(stage1 + (driftTarget - stage1) * driftCoef, kGuard);
    stage2 = dspmath::flush(stage2 + (stage1 - stage2) * driftCoef, kGuard);
    stage3 = dspmath::flush(stage3 + (stage2 - stage3) * driftCoef, kGuard);
    return stage3;
}
