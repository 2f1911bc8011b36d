// Saturation, feedback limiter and band limiter of the level stage.
#include "dsp/DynamicsStage.h"

#include <algorithm>
#include <cmath>

#include "dsp/SignalMath.h"

using dspmath::flush;
using dspmath::xOverTanh;

namespace {

constexpr double kSettingGuard = 1e-25;

// One-pole step reaching 1 - 1/e of the way in about `samples` / 6.283 samples.
double coef(double samples) { return 1.0 - std::exp(-6.283 / samples); }

void smoothToward(double& value, double target, double k) { value = flush(value + (target - value) * k, kSettingGuard); }

double saturate(double x)
{
    const double u = x * 0.125 * 1.4;
    const double sign = u < 0.0 ? -1.0 : 1.0;
    const double u2 = u * u;
    const double y = std::sqrt(std::sqrt(std::tanh(u2 * u2))) * 2.1;
    const double y2 = y * y;
    const double z = y - y2 * y2 * 0.0625;
    return z * sign * 0.3377 * 8.0;
}

// Soft knee: 1.201 and above maps to (x - 1.2) / tanh(x - 1.2) + 0.201.
double knee(double level)
{
    const double x = std::max(1.201, level);
    return xOverTanh(x - 1.2) + 0.201;
}

void releaseMeter(double& meter, double gain, double shown, double k)
{
    if (meter > gain)
        meter = shown;
    else
        meter = flush(meter + (1.0 - meter) * k, kSettingGuard);
}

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

void DynamicsStage::smoothSettings()
{
    smoothToward(driveSmoothed, drive, smoothCoef);
    smoothToward(enableSmoothed, enable, smoothCoef);
    smoothToward(levelSmoothed, levelScale, smoothCoef);
}

void DynamicsStage::processSaturation(double* left, double* right)
{
    smoothToward(levelSmoothed, levelScale, smoothCoef);
    *left = saturate(*left);
    *right = saturate(*right);
}

void DynamicsStage::processLimiter(double* left, double* right)
{
    smoothSettings();
    const double dL = driveSmoothed * detectorL * levelSmoothed * 0.7071;
    const double dR = driveSmoothed * detectorR * levelSmoothed * 0.7071;
    const double xL = std::max(1.201, dL);
    const double xR = std::max(1.201, dR);
    const double tL = knee(dL);
    const double tR = knee(dR);

    envelopeL += (xL - envelopeL) * releaseCoefHalf;
    if (tL > envelopeL)
        envelopeL += (tL - envelopeL) * attackCoefQuarter;
    envelopeR += (xR - envelopeR) * releaseCoefHalf;
    if (tR > envelopeR)
        envelopeR += (tR - envelopeR) * attackCoefQuarter;

    const double cL = (xOverTanh(envelopeL - 1.2) - 1.0) * 0.78 + 1.0;
    const double cR = (xOverTanh(envelopeR - 1.2) - 1.0) * 0.78 + 1.0;
    const double gL = cL * cL;
    const double gR = cR * cR;
    gainStateL += (gL - gainStateL) * (gL > gainStateL ? attackCoefSlow : releaseCoef);
    gainStateR += (gR - gainStateR) * (gR > gainStateR ? attackCoefSlow : releaseCoef);

    const double aL = 1.0 / std::sqrt(gainStateL);
    const double aR = 1.0 / std::sqrt(gainStateR);
    detectorL = std::fabs(*left * aL);
    detectorR = std::fabs(*right * aR);
    *left *= (aL * 0.99 + 0.01 - 1.0) * enableSmoothed + 1.0;
    *right *= (aR * 0.99 + 0.01 - 1.0) * enableSmoothed + 1.0;

    releaseMeter(meterL, aL, aL, meterRelease);
    releaseMeter(meterR, aR, aR, meterRelease);
}

void DynamicsStage::processBandLimiter(double* left, double* right)
{
    smoothToward(enableSmoothed, enable, smoothCoef);
    smoothToward(driveSmoothed, drive, smoothCoef);
    smoothToward(levelSmoothed, levelScale, smoothCoef);
    const double dL = std::fabs(driveSmoothed * detectorL * 10.0 * levelSmoothed * 0.7071);
    const double dR = std::fabs(driveSmoothed * detectorR * 10.0 * levelSmoothed * 0.7071);

    // Peak hold: jumps to a louder peak, decays over bandSeconds.
    const double k1 = 1.0 - std::exp(-6.283 / (sampleRate * bandSeconds));
    envelopeL *= 1.0 - k1;
    if (dL > envelopeL)
        envelopeL = dL;
    envelopeR *= 1.0 - k1;
    if (dR > envelopeR)
        envelopeR = dR;

    const double k2 = 1.0 - std::exp(-6.283 / (sampleRate * attackSeconds * 0.1));
    const double k3 = 1.0 - std::exp(-6.283 / (sampleRate * releaseSeconds));
    bandGainL += (1.0 - bandGainL) * k3;
    bandGainR += (1.0 - bandGainR) * k3;

    const double targetL = 1.0 - std::sqrt(std::clamp(knee(envelopeL) * 0.1, 0.0, 1.0));
    const double targetR = 1.0 - std::sqrt(std::clamp(knee(envelopeR) * 0.1, 0.0, 1.0));
    if (bandGainL > targetL)
        bandGainL += bandGainL * k2 * (targetL - bandGainL);
    if (bandGainR > targetR)
        bandGainR += bandGainR * k2 * (targetR - bandGainR);

    detectorL = *left * bandGainL;
    detectorR = *right * bandGainR;
    *left *= (bandGainL * 1.49 - 1.0) * enableSmoothed + 1.0;
    *right *= (bandGainR * 1.49 - 1.0) * enableSmoothed + 1.0;

    releaseMeter(meterL, bandGainL, bandGainL * 1.49, meterRelease);
    releaseMeter(meterR, bandGainR, bandGainR * 1.49, meterRelease);
}
