// Emulation of the modelled unit's 14-bit converters: noise-shaped dither, companding, quantisation.
#pragma once

#include "dsp/NoiseGenerator.h"
#include "dsp/SignalMath.h"

// One object acts as the A/D converter (tickAdc), a second as the D/A converter (tickDac).
struct ConverterStage {
    // Uses sampleRate (the effect clamps it to 44100..800000 first); clears the shaping histories.
    void setup();

    // In place. The output is always one of the 16384 levels k/8192 - 1.
    void tickAdc(double* left, double* right);
    // In place. Inputs are clipped to +-1 before the expansion.
    void tickDac(double* left, double* right);

    NoiseGenerator noise;
    double sampleRate = 44100.0;
    double smoothK = 0.0;
    double levelScale = 1.0; // set by the effect: 1 / (reference gain * 0.7071 * 0.5)
    double levelSmoothed = 1.0;
    double dacScale = 0.7071;
    dspmath::BiquadCoefficients shelf; // -15 dB high shelf at 9 kHz for the noise shaping
    dspmath::BiquadHistory shapingL, shapingR;

private:
    void smoothLevel();
};
