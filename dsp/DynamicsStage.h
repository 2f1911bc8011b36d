// Stereo level stage of the delay: saturation, a soft-knee feedback limiter and a peak band limiter.
#pragma once

#include <algorithm>
#include <cmath>

#include "dsp/SignalMath.h"
#include "dsp/StereoMath.h"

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

    // processSaturation then processLimiter in three parts, with the same results. The limiter's
    // detector feeds back through a long chain of dependent operations; an engine that runs other
    // work between the parts lets the processor overlap that work with the chain.
    void beginLimiter(double left, double right);    // settings, saturation of the input, envelope
    void limiterGain();                              // gain from the envelope
    void finishLimiter(double* left, double* right); // output, detector and meter

    // processBandLimiter in two parts, with the same results: the gain for the next sample depends
    // only on the stage's state, so an engine can compute it as soon as the previous sample has
    // been applied, and the signal no longer waits for that chain.
    void prepareBandGain();                          // settings, peak hold and gain
    void applyBandGain(double* left, double* right); // gain, detector and meter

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
    void detectLevel();
    void computeGain();
    void applyGain(dspmath::Stereo in, double* left, double* right);

    dspmath::Stereo limiterGainPending{1.0, 1.0}; // from computeGain, used by applyGain
    dspmath::Stereo saturatedPending{};           // from beginLimiter, used by finishLimiter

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

using dspmath::Stereo;

inline Stereo flush(Stereo value) { return (value + kSettingGuard) - kSettingGuard; }

// The scalar forms above on a left/right pair, with identical results.
inline Stereo saturate(Stereo x)
{
    const Stereo u = x * 0.125 * 1.4;
    const Stereo sign = stereomath::select(u < 0.0, stereomath::splat(-1.0), stereomath::splat(1.0));
    const Stereo u2 = u * u;
    const Stereo y = stereomath::sqrt(stereomath::sqrt(stereomath::fastTanh(u2 * u2))) * 2.1;
    const Stereo y2 = y * y;
    const Stereo z = y - y2 * y2 * 0.0625;
    return z * sign * 0.3377 * 8.0;
}

inline Stereo knee(Stereo level)
{
    return stereomath::select(level > 1.201, stereomath::xOverTanh(level - 1.2) + 0.201, stereomath::splat(kKneeFloor));
}

inline Stereo releaseMeter(Stereo meter, Stereo gain, Stereo shown, double k)
{
    return stereomath::select(meter > gain, shown, flush(meter + (1.0 - meter) * k));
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
    const dspmath::Stereo y = dynamics::saturate(dspmath::stereo(*left, *right));
    *left = y[0];
    *right = y[1];
}

inline void DynamicsStage::detectLevel()
{
    using dspmath::Stereo, dspmath::stereo, stereomath::select, stereomath::splat;
    const Stereo d = driveSmoothed * stereo(detectorL, detectorR) * levelSmoothed * 0.7071;
    const Stereo x = stereomath::greaterOr(d, splat(1.201)); // std::max(1.201, d), NaN included
    const Stereo t = dynamics::knee(d);

    Stereo envelope = stereo(envelopeL, envelopeR);
    envelope += (x - envelope) * releaseCoefHalf;
    envelope = select(t > envelope, envelope + (t - envelope) * attackCoefQuarter, envelope);
    envelopeL = envelope[0], envelopeR = envelope[1];
}

inline void DynamicsStage::computeGain()
{
    using dspmath::Stereo, dspmath::stereo, stereomath::select, stereomath::splat;
    const Stereo c = (stereomath::xOverTanh(stereo(envelopeL, envelopeR) - 1.2) - 1.0) * 0.78 + 1.0;
    const Stereo g = c * c;
    Stereo gainState = stereo(gainStateL, gainStateR);
    gainState += (g - gainState) * select(g > gainState, splat(attackCoefSlow), splat(releaseCoef));
    gainStateL = gainState[0], gainStateR = gainState[1];
    limiterGainPending = 1.0 / stereomath::sqrt(gainState);
}

inline void DynamicsStage::applyGain(dspmath::Stereo in, double* left, double* right)
{
    using dspmath::Stereo, dspmath::stereo;
    const Stereo a = limiterGainPending;
    const Stereo detector = stereomath::abs(in * a);
    const Stereo out = in * ((a * 0.99 + 0.01 - 1.0) * enableSmoothed + 1.0);
    const Stereo meter = dynamics::releaseMeter(stereo(meterL, meterR), a, a, meterRelease);
    detectorL = detector[0], detectorR = detector[1];
    meterL = meter[0], meterR = meter[1];
    *left = out[0];
    *right = out[1];
}

inline void DynamicsStage::processLimiter(double* left, double* right)
{
    smoothSettings();
    detectLevel();
    computeGain();
    applyGain(dspmath::stereo(*left, *right), left, right);
}

inline void DynamicsStage::beginLimiter(double left, double right)
{
    // The saturation only needs the input: done first, it is ready long before the detector needs it.
    saturatedPending = dynamics::saturate(dspmath::stereo(left, right));
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
    smoothSettings();
    detectLevel();
}

inline void DynamicsStage::limiterGain() { computeGain(); }

inline void DynamicsStage::finishLimiter(double* left, double* right)
{
    applyGain(saturatedPending, left, right);
}

inline void DynamicsStage::processBandLimiter(double* left, double* right)
{
    prepareBandGain();
    applyBandGain(left, right);
}

inline void DynamicsStage::prepareBandGain()
{
    using dspmath::Stereo, dspmath::stereo, stereomath::select, stereomath::splat;
    dynamics::smoothToward(enableSmoothed, enable, smoothCoef);
    dynamics::smoothToward(driveSmoothed, drive, smoothCoef);
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
    const Stereo d = stereomath::abs(driveSmoothed * stereo(detectorL, detectorR) * 10.0 * levelSmoothed * 0.7071);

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
    Stereo envelope = stereo(envelopeL, envelopeR) * (1.0 - holdCoef);
    envelope = stereomath::greaterOr(d, envelope);

    Stereo gain = stereo(bandGainL, bandGainR);
    gain += (1.0 - gain) * bandReleaseCoef;
    // 1 - sqrt(std::clamp(knee * 0.1, 0, 1)), NaN passing through as with std::clamp.
    Stereo v = dynamics::knee(envelope) * 0.1;
    v = stereomath::lesserOr(splat(1.0), stereomath::greaterOr(splat(0.0), v));
    const Stereo target = 1.0 - stereomath::sqrt(v);
    gain = select(gain > target, gain + gain * bandAttackCoef * (target - gain), gain);
    envelopeL = envelope[0], envelopeR = envelope[1];
    bandGainL = gain[0], bandGainR = gain[1];
}

inline void DynamicsStage::applyBandGain(double* left, double* right)
{
    using dspmath::Stereo, dspmath::stereo;
    const Stereo gain = stereo(bandGainL, bandGainR);
    const Stereo in = stereo(*left, *right);
    const Stereo detector = in * gain;
    const Stereo out = in * ((gain * 1.49 - 1.0) * enableSmoothed + 1.0);
    const Stereo meter = dynamics::releaseMeter(stereo(meterL, meterR), gain, gain * 1.49, meterRelease);

    detectorL = detector[0], detectorR = detector[1];
    meterL = meter[0], meterR = meter[1];
    *left = out[0];
    *right = out[1];
}
