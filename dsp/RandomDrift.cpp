// Random clock drift: a new target every 4 to 10 seconds, smoothed by three one-poles.
#include "dsp/RandomDrift.h"

#include <algorithm>
#include <cmath>

#include "dsp/SignalMath.h"

void RandomDrift::setup(double sampleRate)
{
    // std::max turns lower rates and NaN into 44100, since a comparison with NaN fails and the
    // first argument is kept; the test below catches rates above 800000.
    rate = std::max(44100.0, sampleRate);
    if (!(rate <= 800000.0))
        rate = 44100.0;
    // A countdown of 1 makes the first process() call draw a fresh target at once.
    countdown = 1;
    driftTarget = 0.0;
    stage1 = stage2 = stage3 = 0.0;
    driftCoef = 1.0 - std::exp(-6.28 / (6.0 * rate)); // 1/6 Hz
}

double RandomDrift::process()
{
    countdown -= 1;
    if (countdown <= 0) {
        // A draw of 0.5 at 48000 Hz gives (3 + 4) * 48000 = 336000 samples until the next target.
        countdown = int32_t((noise.draw() * 6.0 + 4.0) * rate);
        driftTarget = noise.draw() * (2.0 * kMaxDeviation) - kMaxDeviation;
    }
    stage1 = dspmath::flush(stage1 + (driftTarget - stage1) * driftCoef, kGuard);
    stage2 = dspmath::flush(stage2 + (stage1 - stage2) * driftCoef, kGuard);
    stage3 = dspmath::flush(stage3 + (stage2 - stage3) * driftCoef, kGuard);
    return stage3;
}
