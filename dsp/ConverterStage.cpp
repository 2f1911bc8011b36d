// Converter set-up: the noise-shaping shelf and the level smoother.
#include "dsp/ConverterStage.h"

#include <cmath>

void ConverterStage::setup()
{
    levelSmoothed = levelScale;
    smoothK = 1.0 - std::exp(-6.2831 / (0.05 * sampleRate));

    const double a = std::pow(10.0, -0.375);
    const double w = 56548.66776461628 / sampleRate;
    const double c = std::cos(w);
    const double s = std::sqrt(a) * std::sin(w) / 0.43;
    dspmath::BiquadCoefficients k;
    k.a0 = (a + 1.0) - (a - 1.0) * c + s;
    k.a1 = 2.0 * ((a - 1.0) - (a + 1.0) * c) / k.a0;
    k.a2 = ((a + 1.0) - (a - 1.0) * c - s) / k.a0;
    k.b0 = a * ((a + 1.0) + (a - 1.0) * c + s) / k.a0;
    k.b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / k.a0;
    k.b2 = a * ((a + 1.0) + (a - 1.0) * c - s) / k.a0;
    shelf = dspmath::pairOf(k);
    shaping = {};
}
