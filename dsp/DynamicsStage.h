// Stereo level stage of the delay: saturation with a soft-knee feedback limiter, or a peak band limiter.
#pragma once

#include <cmath>

#include "dsp/SignalMath.h"
#include "dsp/StereoMath.h"

// Models the modelled unit's two level stages. The effect owns two: one runs saturation and
// limiter, the other the band limiter. Settings written between calls (enable, drive, level scale)
// glide in through a 0.1-second smoother inside each call.
//
// Each stage's detector feeds back the previous sample's output level through a long chain of
// dependent steps. The processing comes in parts so an engine can run other work between them and
// the processor overlaps that work with the chain: the limiter in three (begin, gain, finish), the
// band limiter in two (its next gain depends only on its own state, so it is prepared as soon as
// the previous sample has been applied).
class DynamicsStage {
public:
    // All 0..1: enable (on at 0.5 and above), drive (detector drive 20^(1 - drive)), attack (1 to
    // 100 ms), release (0.1 to 1 s), band (the band limiter's hold, 1 ms to 1 s).
    struct Settings {
        double enable, drive, attack, release, band;
    };

    DynamicsStage();

    // Rates outside 40000..800000 Hz count as 44100. Restarts the state.
    void setup(double sampleRate);
    void reset();
    void configure(const Settings& settings);
    // 1 / (reference gain * 0.7071): the level the detectors see as full scale.
    void setLevelScale(double scale) { levelScale = scale; }

    void beginLimiter(dspmath::Stereo in); // settings, saturation of the input, envelope
    void limiterGain();                    // gain from the envelope
    dspmath::Stereo finishLimiter();       // the limited saturated input; detector and meter

    void prepareBandGain();                            // settings, peak hold and gain
    dspmath::Stereo applyBandGain(dspmath::Stereo in); // gain, detector and meter

    // The gain in force per channel, as the meters show it (1.0 = no reduction).
    dspmath::Stereo meter() const { return meterState; }
    dspmath::Stereo bandGain() const { return bandGainState; }

private:
    void setAttack(double value);
    void setRelease(double value);
    void smoothSettings();

    double sampleRate = 44100.0;
    // Targets, and their smoothed values.
    double enable = 1.0, drive = 1.0, levelScale = 1.0;
    double enableSmoothed = 1.0, driveSmoothed = 1.0, levelSmoothed = 1.0;
    double smoothCoef = 0.0;
    double attackValue = 0.5, attackSeconds = 0.0, attackCoefQuarter = 0.0, attackCoefSlow = 0.0;
    double releaseValue = 0.5, releaseSeconds = 0.0, releaseCoefHalf = 0.0, releaseCoef = 0.0;
    double bandSeconds = 0.43651583224016; // 1000^0.88 * 0.001
    double meterRelease = 0.0;

    dspmath::Stereo envelope{0.25, 0.25}, gainState{0.25, 0.25};
    dspmath::Stereo meterState{1.0, 1.0};
    dspmath::Stereo detector{0.01, 0.01}; // last output level, fed back to the detector
    dspmath::Stereo bandGainState{1.0, 1.0};
    dspmath::Stereo limiterGainPending{1.0, 1.0}; // from limiterGain, used by finishLimiter
    dspmath::Stereo saturatedPending{};           // from beginLimiter, used by finishLimiter

    // The band limiter's coefficients and the settings they were computed from.
    double holdCoef = 0.0, bandAttackCoef = 0.0, bandReleaseCoef = 0.0;
    double coefBandSeconds = -1.0, coefAttackSeconds = -1.0, coefReleaseSeconds = -1.0, coefSampleRate = -1.0;
};

// The per-sample curves on a left/right pair.
namespace dynamics {

inline constexpr double kSettingGuard = 1e-25;
// The knee starts at this level; below it the curve sits at its floor.
inline constexpr double kKneeStart = 1.201;
// Soft knee: kKneeStart and above maps to (x - 1.2) / tanh(x - 1.2) + 0.201; everything below sits
// at the floor, 0.001 / tanh(0.001) + 0.201 (the series 1 + x^2/3 - x^4/45 is exact to the last bit).
inline constexpr double kKneeFloor = 1.0 + 1e-6 / 3.0 - 1e-12 / 45.0 + 0.201;

using dspmath::Stereo;

inline void smoothToward(double& value, double target, double k)
{
    value = dspmath::flush(value + (target - value) * k, kSettingGuard);
}

// The modelled unit's saturation: unity gain (0.993) for small signals, a soft ceiling of
// (2.1 - 2.1^4 / 16) * 0.3377 * 8 for large ones.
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
    return stereomath::select(level > kKneeStart, stereomath::xOverTanh(level - 1.2) + 0.201,
                              stereomath::splat(kKneeFloor));
}

// A meter falls at once to a lower gain and recovers toward 1 over 0.3 s.
inline Stereo releaseMeter(Stereo meter, Stereo gain, Stereo shown, double k)
{
    return stereomath::select(meter > gain, shown, dspmath::flush(meter + (1.0 - meter) * k, kSettingGuard));
}

} // namespace dynamics

inline void DynamicsStage::smoothSettings()
{
    dynamics::smoothToward(driveSmoothed, drive, smoothCoef);
    dynamics::smoothToward(enableSmoothed, enable, smoothCoef);
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
}

inline void DynamicsStage::beginLimiter(dspmath::Stereo in)
{
    using dspmath::Stereo, stereomath::select, stereomath::splat;
    // The saturation only needs the input: done first, it is ready long before the detector needs it.
    saturatedPending = dynamics::saturate(in);
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
    smoothSettings();

    const Stereo d = driveSmoothed * detector * levelSmoothed * 0.7071;
    const Stereo x = stereomath::greaterOr(d, splat(dynamics::kKneeStart)); // max(1.201, d), NaN included
    const Stereo t = dynamics::knee(d);
    envelope += (x - envelope) * releaseCoefHalf;
    envelope = select(t > envelope, envelope + (t - envelope) * attackCoefQuarter, envelope);
}

inline void DynamicsStage::limiterGain()
{
    using dspmath::Stereo, stereomath::select, stereomath::splat;
    const Stereo c = (stereomath::xOverTanh(envelope - 1.2) - 1.0) * 0.78 + 1.0;
    const Stereo g = c * c;
    gainState += (g - gainState) * select(g > gainState, splat(attackCoefSlow), splat(releaseCoef));
    limiterGainPending = 1.0 / stereomath::sqrt(gainState);
}

inline dspmath::Stereo DynamicsStage::finishLimiter()
{
    using dspmath::Stereo;
    const Stereo a = limiterGainPending;
    const Stereo in = saturatedPending;
    detector = stereomath::abs(in * a);
    meterState = dynamics::releaseMeter(meterState, a, a, meterRelease);
    return in * ((a * 0.99 + 0.01 - 1.0) * enableSmoothed + 1.0);
}

inline void DynamicsStage::prepareBandGain()
{
    using dspmath::Stereo, stereomath::select, stereomath::splat;
    dynamics::smoothToward(enableSmoothed, enable, smoothCoef);
    dynamics::smoothToward(driveSmoothed, drive, smoothCoef);
    dynamics::smoothToward(levelSmoothed, levelScale, smoothCoef);
    const Stereo d = stereomath::abs(driveSmoothed * detector * 10.0 * levelSmoothed * 0.7071);

    // The three coefficients only change with the settings; computed again when one has changed.
    if (bandSeconds != coefBandSeconds || attackSeconds != coefAttackSeconds || releaseSeconds != coefReleaseSeconds ||
        sampleRate != coefSampleRate) {
        coefBandSeconds = bandSeconds;
        coefAttackSeconds = attackSeconds;
        coefReleaseSeconds = releaseSeconds;
        coefSampleRate = sampleRate;
        holdCoef = 1.0 - std::exp(-6.283 / (sampleRate * bandSeconds));
        bandAttackCoef = 1.0 - std::exp(-6.283 / (sampleRate * attackSeconds * 0.1));
        bandReleaseCoef = 1.0 - std::exp(-6.283 / (sampleRate * releaseSeconds));
    }
    // Peak hold: jumps to a louder peak, decays over bandSeconds.
    envelope = stereomath::greaterOr(d, envelope * (1.0 - holdCoef));

    Stereo gain = bandGainState;
    gain += (1.0 - gain) * bandReleaseCoef;
    // 1 - sqrt(std::clamp(knee * 0.1, 0, 1)), NaN passing through as with std::clamp.
    Stereo v = dynamics::knee(envelope) * 0.1;
    v = stereomath::lesserOr(splat(1.0), stereomath::greaterOr(splat(0.0), v));
    const Stereo target = 1.0 - stereomath::sqrt(v);
    bandGainState = select(gain > target, gain + gain * bandAttackCoef * (target - gain), gain);
}

inline dspmath::Stereo DynamicsStage::applyBandGain(dspmath::Stereo in)
{
    const dspmath::Stereo gain = bandGainState;
    detector = in * gain;
    meterState = dynamics::releaseMeter(meterState, gain, gain * 1.49, meterRelease);
    return in * ((gain * 1.49 - 1.0) * enableSmoothed + 1.0);
}
