// Converter set-up: the noise-shaping shelf and the level smoother.
#include "dsp/ConverterStage.h"

#include <cmath>

namespace {

constexpr double kShelfHz = 9000.0;
constexpr double kShelfDb = -15.0;
constexpr double kShelfSlope = 0.43;
constexpr double kLevelSmoothingSeconds = 0.05;

} // namespace

void ConverterStage::setup(double sampleRate)
{
    // The smoothed level starts at its target, so setup brings no glide.
    levelSmoothed = levelScale;
    // This one-pole's time constant is the smoothing time over 2π: at 48 kHz, 1 -
    // exp(-6.2831/2400) ≈ 0.0026 per sample.
    smoothK = 1.0 - std::exp(-6.2831 / (kLevelSmoothingSeconds * sampleRate));

    // High shelf of the usual cookbook form.
    const double a = std::pow(10.0, kShelfDb / 40.0);
    const double w = dspmath::kTwoPi * kShelfHz / sampleRate;
    const double c = std::cos(w);
    const double s = std::sqrt(a) * std::sin(w) / kShelfSlope;
    dspmath::BiquadCoefficients k;
    k.a0 = (a + 1.0) - (a - 1.0) * c + s;
    // Each coefficient is divided by a0, so the filter runs with a0 normalised to 1.
    k.a1 = 2.0 * ((a - 1.0) - (a + 1.0) * c) / k.a0;
    k.a2 = ((a + 1.0) - (a - 1.0) * c - s) / k.a0;
    k.b0 = a * ((a + 1.0) + (a - 1.0) * c + s) / k.a0;
    k.b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / k.a0;
    k.b2 = a * ((a + 1.0) + (a - 1.0) * c - s) / k.a0;
    shelf = dspmath::pairOf(k);
    shaping = {};
}
