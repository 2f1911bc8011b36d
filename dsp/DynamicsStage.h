// Stereo level stage of the delay: saturation, a soft-knee feedback limiter and a peak band limiter.
#pragma once

#include <algorithm>
#include <cmath>

#include "dsp/SignalMath.h"

// The effect owns two: one runs saturation and limiter, the other the band limiter. Settings written
// between calls (enable, drive, levelScale) glide in through a 0.1-second smoother inside each call.
struct DynamicsStage {
    DynamicsStage();

    void reset();
    void setAttack(double value);  // 0..1: 1 to 100 ms
    void setRelease(double value); // 0..1: 0.1 to 1 s

    void processSaturation(double* left, double* right);
    void processLimiter(double* left, double* right);
    void processBandLimiter(double* left, double* right);

    // Set by the effect; call reset after changing sampleRate.
    double sampleRate = 44100.0;
    double enable = 1.0;
    double drive = 1.0;              // detector drive, 20^(1 - drive setting)
    double bandValue = 0.88;         // band hold setting, 0..1
    double bandSeconds = 0.43651583224016; // 1000^bandValue * 0.001
    double levelScale = 1.0;         // 1 / (reference gain * 0.7071)

    double smoothCoef = 0.0;
    double releaseValue = 0.5, releaseSeconds = 0.0, releaseCoefHalf = 0.0, releaseCoef = 0.0;
    double enableSmoothed = 1.0, driveSmoothed = 1.0;
    double attackValue = 0.5, attackSeconds = 0.0, attackCoefQuarter = 0.0, attackCoefSlow = 0.0;
    double levelSmoothed = 1.0;
    double envelopeL = 0.25, envelopeR = 0.25, gainStateL = 0.25, gainStateR = 0.25;
    double meterL = 1.0, meterR = 1.0; // gain in force, 1.0 = no reduction
    double meterRelease = 0.0;
    double detectorL = 0.01, detectorR = 0.01; // last output level, fed back to the detector
    double bandGainL = 1.0, bandGainR = 1.0;

private:
    void smoothSettings();

    // The band limiter's coefficients and the settings they were computed from.
    double holdCoef = 0.0, bandAttackCoef = 0.0, bandReleaseCoef = 0.0;
    double coefBandSeconds = -1.0, coefAttackSeconds = -1.0, coefReleaseSeconds = -1.0, coefSampleRate = -1.0;
};

// Per-sample processing, inline so the engine loop can interleave both channels' work.
namespace dynamics {

inline constexpr double kSettingGuard = 1e-25;

inline void smoothToward(double& value, double target, double k)
{
    value = dspmath::flush(value + (target - value) * k, kSettingGuard);
}

inline double saturate(double x)
{
    const double u = x * 0.125 * 1.4;
    const double sign = u < 0.0 ? -1.0 : 1.0;
    const double u2 = u * u;
    const double y = std::sqrt(std::sqrt(dspmath::fastTanh(u2 * u2))) * 2.1;
    const double y2 = y * y;
    const double z = y - y2 * y2 * 0.0625;
    return z * sign * 0.3377 * 8.0;
}

// Soft knee: 1.201 and above maps to (x - 1.2) / tanh(x - 1.2) + 0.201; everything below sits at
// the floor, 0.001 / tanh(0.001) + 0.201 (the series 1 + x^2/3 - x^4/45 is exact to the last bit).
inline constexpr double kKneeFloor = 1.0 + 1e-6 / 3.0 - 1e-12 / 45.0 + 0.201;

inline double knee(double level)
{
    if (!(level > 1.201))
        return kKneeFloor;
    return dspmath::xOverTanh(level - 1.2) + 0.201;
}

inline void releaseMeter(double& meter, double gain, double shown, double k)
{
    if (meter > gain)
        meter = shown;
    else
        meter = dspmath::flush(meter + (1.0 - meter) * k, kSettingGuard);
}

} // namespace dynamics

inline void DynamicsStage::smoothSettings()
{
    dynamics::smoothToward(driveSmoothed, drive, smoothCoef);
    dynamics::smoothToward(enableSmoothed, enable, smoothCoef);
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
}

inline void DynamicsStage::processSaturation(double* left, double* right)
{
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
    *left = dynamics::saturate(*left);
    *right = dynamics::saturate(*right);
}

inline void DynamicsStage::processLimiter(double* left, double* right)
{
    smoothSettings();
    const double dL = driveSmoothed * detectorL * levelSmoothed * 0.7071;
    const double dR = driveSmoothed * detectorR * levelSmoothed * 0.7071;
    const double xL = std::max(1.201, dL);
    const double xR = std::max(1.201, dR);
    const double tL = dynamics::knee(dL);
    const double tR = dynamics::knee(dR);

    envelopeL += (xL - envelopeL) * releaseCoefHalf;
    if (tL > envelopeL)
        envelopeL += (tL - envelopeL) * attackCoefQuarter;
    envelopeR += (xR - envelopeR) * releaseCoefHalf;
    if (tR > envelopeR)
        envelopeR += (tR - envelopeR) * attackCoefQuarter;

    const double cL = (dspmath::xOverTanh(envelopeL - 1.2) - 1.0) * 0.78 + 1.0;
    const double cR = (dspmath::xOverTanh(envelopeR - 1.2) - 1.0) * 0.78 + 1.0;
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

    dynamics::releaseMeter(meterL, aL, aL, meterRelease);
    dynamics::releaseMeter(meterR, aR, aR, meterRelease);
}

inline void DynamicsStage::processBandLimiter(double* left, double* right)
{
    dynamics::smoothToward(enableSmoothed, enable, smoothCoef);
    dynamics::smoothToward(driveSmoothed, drive, smoothCoef);
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
    const double dL = std::fabs(driveSmoothed * detectorL * 10.0 * levelSmoothed * 0.7071);
    const double dR = std::fabs(driveSmoothed * detectorR * 10.0 * levelSmoothed * 0.7071);

    // The three coefficients only change with the settings; computed again when one has changed.
    if (bandSeconds != coefBandSeconds || attackSeconds != coefAttackSeconds || releaseSeconds != coefReleaseSeconds
        || sampleRate != coefSampleRate) {
        coefBandSeconds = bandSeconds;
        coefAttackSeconds = attackSeconds;
        coefReleaseSeconds = releaseSeconds;
        coefSampleRate = sampleRate;
        holdCoef = 1.0 - std::exp(-6.283 / (sampleRate * bandSeconds));
        bandAttackCoef = 1.0 - std::exp(-6.283 / (sampleRate * attackSeconds * 0.1));
        bandReleaseCoef = 1.0 - std::exp(-6.283 / (sampleRate * releaseSeconds));
    }
    // Peak hold: jumps to a louder peak, decays over bandSeconds.
    const double k1 = holdCoef;
    envelopeL *= 1.0 - k1;
    if (dL > envelopeL)
        envelopeL = dL;
    envelopeR *= 1.0 - k1;
    if (dR > envelopeR)
        envelopeR = dR;

    const double k2 = bandAttackCoef;
    const double k3 = bandReleaseCoef;
    bandGainL += (1.0 - bandGainL) * k3;
    bandGainR += (1.0 - bandGainR) * k3;

    const double targetL = 1.0 - std::sqrt(std::clamp(dynamics::knee(envelopeL) * 0.1, 0.0, 1.0));
    const double targetR = 1.0 - std::sqrt(std::clamp(dynamics::knee(envelopeR) * 0.1, 0.0, 1.0));
    if (bandGainL > targetL)
        bandGainL += bandGainL * k2 * (targetL - bandGainL);
    if (bandGainR > targetR)
        bandGainR += bandGainR * k2 * (targetR - bandGainR);

    detectorL = *left * bandGainL;
    detectorR = *right * bandGainR;
    *left *= (bandGainL * 1.49 - 1.0) * enableSmoothed + 1.0;
    *right *= (bandGainR * 1.49 - 1.0) * enableSmoothed + 1.0;

    dynamics::releaseMeter(meterL, bandGainL, bandGainL * 1.49, meterRelease);
    dynamics::releaseMeter(meterR, bandGainR, bandGainR * 1.49, meterRelease);
}
