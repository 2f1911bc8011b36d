// Level stage set-up: rate, settings and their coefficients.
#include "dsp/DynamicsStage.h"

#include <algorithm>
#include <cmath>

namespace {

// One-pole step reaching 1 - 1/e of the way in about `samples` / 6.283 samples.
double coef(double samples)
{
    // For example 6283 samples gives 1 - exp(-0.001), about 0.0009995 per sample.
    return 1.0 - std::exp(-6.283 / samples);
}

} // namespace

DynamicsStage::DynamicsStage()
{
    // reset starts each smoothed setting at its target, so a new stage does not glide in; the
    // setters compute the attack and release coefficients at the default 44100 Hz.
    reset();
    setAttack(0.5);
    setRelease(0.5);
    reset();
}

void DynamicsStage::setup(double rate)
{
    sampleRate = rate < 40000.0 || rate > 800000.0 ? 44100.0 : rate;
    // reset recomputes every rate-dependent coefficient, so it has to follow the rate change.
    reset();
}

void DynamicsStage::reset()
{
    envelope = gainState = dspmath::Stereo{0.25, 0.25};
    levelSmoothed = levelScale;
    detector = dspmath::Stereo{0.01, 0.01};
    setAttack(attackValue);
    setRelease(releaseValue);
    // At 44100 Hz this is coef(13230), about 0.000475 per sample.
    meterRelease = coef(0.3 * sampleRate);
    meterState = dspmath::Stereo{1.0, 1.0};
    smoothCoef = coef(0.1 * sampleRate);
    enableSmoothed = enable;
    driveSmoothed = drive;
    bandGainState = dspmath::Stereo{1.0, 1.0};
}

void DynamicsStage::configure(const Settings& s)
{
    enable = s.enable < 0.5 ? 0.0 : 1.0;
    // A drive of 0 gives 20, 0.5 about 4.47, and 1 gives 1.
    drive = std::pow(20.0, 1.0 - std::clamp(s.drive, 0.0, 1.0));
    setAttack(s.attack);
    setRelease(s.release);
    bandSeconds = std::pow(1000.0, std::clamp(s.band, 0.0, 1.0)) * 0.001;
}

void DynamicsStage::setAttack(double value)
{
    attackValue = std::clamp(value, 0.0, 1.0);
    // A value of 0 gives 1 ms, 0.5 gives 10 ms, and 1 gives 100 ms.
    attackSeconds = std::pow(100.0, attackValue) * 0.001;
    const double samples = attackSeconds * sampleRate;
    // At 10 ms and 44100 Hz there are 441 samples, so coef(110.25) is about 0.0554.
    attackCoefQuarter = coef(0.25 * samples);
    attackCoefSlow = coef(1.4 * samples);
}

void DynamicsStage::setRelease(double value)
{
    releaseValue = std::clamp(value, 0.0, 1.0);
    releaseSeconds = std::pow(10.0, releaseValue) * 100.0 * 0.001;
    const double samples = releaseSeconds * sampleRate;
    releaseCoefHalf = coef(0.5 * samples);
    releaseCoef = coef(samples);
}
