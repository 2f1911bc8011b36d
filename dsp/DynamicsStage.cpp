// Saturation, feedback limiter and band limiter of the level stage.
#include "dsp/DynamicsStage.h"

#include <algorithm>
#include <cmath>

namespace {

// One-pole step reaching 1 - 1/e of the way in about `samples` / 6.283 samples.
double coef(double samples) { return 1.0 - std::exp(-6.283 / samples); }

} // namespace

DynamicsStage::DynamicsStage()
{
    reset();
    setAttack(0.5);
    setRelease(0.5);
    reset();
}

void DynamicsStage::reset()
{
    envelopeL = envelopeR = gainStateL = gainStateR = 0.25;
    levelSmoothed = levelScale;
    detectorL = detectorR = 0.01;
    setAttack(attackValue);
    setRelease(releaseValue);
    meterRelease = coef(0.3 * sampleRate);
    meterL = meterR = 1.0;
    smoothCoef = coef(0.1 * sampleRate);
    enableSmoothed = enable;
    driveSmoothed = drive;
    bandGainL = bandGainR = 1.0;
}

void DynamicsStage::setAttack(double value)
{
    attackValue = std::clamp(value, 0.0, 1.0);
    attackSeconds = std::pow(100.0, attackValue) * 0.001;
    const double samples = attackSeconds * sampleRate;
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

