// The level stages written plainly, one channel at a time and each process in one piece: the
// reference the effect's DynamicsStage (pairs, processing in parts) must match bit for bit.
#pragma once

#include <algorithm>
#include <cmath>

#include "dsp/SignalMath.h"
#include "tests/dsp/ScalarForms.h"

// Holds one instance's settings and state for both channels. The constructor turns the 0–1
// settings into seconds and one-pole coefficients at `rate`, and either process method is then
// called once per stereo sample.
struct ReferenceDynamicsStage {
    explicit ReferenceDynamicsStage(double rate, double driveSetting, double attack = 0.5, double release = 0.5,
                                    double band = 0.88)
        : sampleRate(rate)
    {
        // Drive is 20^(1 − setting): 20 at setting 0, 1 at setting 1. The smoothed copy starts at
        // the target, so there is no ramp at the start.
        drive = driveSmoothed = std::pow(20.0, 1.0 - driveSetting);
        // With the defaults: attack 100^0.5 = 10 ms, release 10^0.5 × 100 ≈ 316 ms, band 1000^0.88
        // ≈ 436.5 ms.
        attackSeconds = std::pow(100.0, attack) * 0.001;
        releaseSeconds = std::pow(10.0, release) * 100.0 * 0.001;
        bandSeconds = std::pow(1000.0, band) * 0.001;
        smoothCoef = coef(0.1 * sampleRate);
        meterRelease = coef(0.3 * sampleRate);
        attackCoefQuarter = coef(0.25 * attackSeconds * sampleRate);
        attackCoefSlow = coef(1.4 * attackSeconds * sampleRate);
        releaseCoefHalf = coef(0.5 * releaseSeconds * sampleRate);
        releaseCoef = coef(releaseSeconds * sampleRate);
    }

    // One-pole coefficient for a time of `samples` samples. For the 0.1 s parameter smoothing at
    // 44100 Hz: 1 − exp(−6.283 / 4410) ≈ 0.00142.
    static double coef(double samples) { return 1.0 - std::exp(-6.283 / samples); }
    void smooth(double& value, double target) { value = dspmath::flush(value + (target - value) * smoothCoef, 1e-25); }
    void meter(double& m, double gain, double shown)
    {
        // The meter jumps straight to the shown value whenever it sits above the current gain.
        // Otherwise it recovers toward 1 with the 0.3 s coefficient.
        m = m > gain ? shown : dspmath::flush(m + (1.0 - m) * meterRelease, 1e-25);
    }

    // Saturation, then the limiter.
    void processLimiter(double& left, double& right)
    {
        smooth(levelSmoothed, levelScale);
        left = scalar::saturate(left);
        right = scalar::saturate(right);
        smooth(driveSmoothed, drive);
        smooth(enableSmoothed, enable);
        smooth(levelSmoothed, levelScale);
        double* channels[2] = {&left, &right};
        for (int c = 0; c < 2; ++c) {
            // `detector` holds the previous output sample's level, so the gain for this sample
            // reacts to what the stage last put out.
            const double d = driveSmoothed * detector[c] * levelSmoothed * 0.7071;
            const double x = std::max(1.201, d);
            const double t = scalar::knee(d);
            // The envelope always releases toward at least 1.201. It attacks toward the knee of
            // the detected level only when that is higher, at a quarter of the attack time.
            envelope[c] += (x - envelope[c]) * releaseCoefHalf;
            if (t > envelope[c])
                envelope[c] += (t - envelope[c]) * attackCoefQuarter;
            const double g0 = (dspmath::xOverTanh(envelope[c] - 1.2) - 1.0) * 0.78 + 1.0;
            const double g = g0 * g0;
            // The gain state rises with 1.4 × the attack time and falls with the full release
            // time. The applied gain `a` is its inverse square root.
            gainState[c] += (g - gainState[c]) * (g > gainState[c] ? attackCoefSlow : releaseCoef);
            const double a = 1.0 / std::sqrt(gainState[c]);
            detector[c] = std::fabs(*channels[c] * a);
            *channels[c] = *channels[c] * ((a * 0.99 + 0.01 - 1.0) * enableSmoothed + 1.0);
            meter(meters[c], a, a);
        }
    }

    void processBandLimiter(double& left, double& right)
    {
        smooth(enableSmoothed, enable);
        smooth(driveSmoothed, drive);
        smooth(levelSmoothed, levelScale);
        // Unlike the limiter, these coefficients are computed on every call from the times in
        // seconds. The attack uses a tenth of the attack time.
        const double hold = 1.0 - std::exp(-6.283 / (sampleRate * bandSeconds));
        const double attack = 1.0 - std::exp(-6.283 / (sampleRate * attackSeconds * 0.1));
        const double release = 1.0 - std::exp(-6.283 / (sampleRate * releaseSeconds));
        double* channels[2] = {&left, &right};
        for (int c = 0; c < 2; ++c) {
            const double d = std::fabs(driveSmoothed * detector[c] * 10.0 * levelSmoothed * 0.7071);
            // A peak hold: a new level replaces the envelope when larger, and otherwise the
            // envelope decays by the band coefficient.
            envelope[c] = std::max(d, envelope[c] * (1.0 - hold));
            bandGain[c] += (1.0 - bandGain[c]) * release;
            // The gain target falls as the knee of the envelope rises. Clamping to [0, 1] keeps it
            // within 0 to 1.
            const double target = 1.0 - std::sqrt(std::clamp(scalar::knee(envelope[c]) * 0.1, 0.0, 1.0));
            if (bandGain[c] > target)
                bandGain[c] += bandGain[c] * attack * (target - bandGain[c]);
            // The detector keeps the signed sample after the band gain and before makeup. Its
            // absolute value is taken on the next call.
            detector[c] = *channels[c] * bandGain[c];
            *channels[c] = *channels[c] * ((bandGain[c] * 1.49 - 1.0) * enableSmoothed + 1.0);
            meter(meters[c], bandGain[c], bandGain[c] * 1.49);
        }
    }

    double sampleRate;
    double enable = 1.0, enableSmoothed = 1.0, drive, driveSmoothed, levelScale = 1.0, levelSmoothed = 1.0;
    double attackSeconds, releaseSeconds, bandSeconds;
    double smoothCoef, meterRelease, attackCoefQuarter, attackCoefSlow, releaseCoefHalf, releaseCoef;
    // Starting state that the effect's stage must share for the outputs to match from the first
    // sample.
    double envelope[2] = {0.25, 0.25}, gainState[2] = {0.25, 0.25}, detector[2] = {0.01, 0.01};
    double bandGain[2] = {1.0, 1.0}, meters[2] = {1.0, 1.0};
};
