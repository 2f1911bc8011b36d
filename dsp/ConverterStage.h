// Emulation of the modelled unit's 14-bit converters: noise-shaped dither, companding, quantisation.
#pragma once

#include <cmath>

#include "dsp/ExpansionTable.h"
#include "dsp/NoiseGenerator.h"
#include "dsp/SignalMath.h"
#include "dsp/StereoMath.h"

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
    dspmath::StereoBiquadCoefficients shelf; // -15 dB high shelf at 9 kHz for the noise shaping
    dspmath::StereoBiquadHistory shaping;
    // Set by the owner for the D/A converter: inputs on the A/D converter's grid are expanded by
    // lookup. Without it, or off the grid, the expansion is computed.
    const ExpansionTable* expansion = nullptr;

private:
    void smoothLevel();
};

// Per-sample processing, inline for the engine loop.
namespace converter {

inline constexpr double kGuard = 1e-25;
inline constexpr double kLsb = 0.00048828125;        // 2^-11
inline constexpr double kLevelStep = 0.0001220703125; // 2^-13
inline constexpr double kTopLevel = 16383.0;

inline double signOf(double x) { return x < 0.0 ? -1.0 : 1.0; }
// +-1.0 as the scalar form: 1.0 with the sign bit of (x < 0).
inline dspmath::Stereo signOf(dspmath::Stereo x)
{
    using namespace stereomath;
    return fromBits(bitsOf(splat(1.0)) | (Bits(x < 0.0) & kSignBit));
}

// Truncates onto the 16384-level grid. The clamp only matters for values the signal path never
// produces (a non-finite input), where a float-to-int conversion would be undefined.
inline double quantise(double x)
{
    double code = (x + 1.0) * 8191.5;
    if (!(code >= 0.0))
        code = 0.0;
    if (code > kTopLevel)
        code = kTopLevel;
    return double(int(code)) * kLevelStep - 1.0;
}

inline dspmath::Stereo quantise(dspmath::Stereo x)
{
    using stereomath::select, stereomath::splat;
    dspmath::Stereo code = (x + 1.0) * 8191.5;
    // The scalar clamps, NaN to 0 included; -0 becomes +0, which truncates alike.
    code = stereomath::greaterOr(code, splat(0.0));
    code = stereomath::lesserOr(code, splat(kTopLevel));
    return stereomath::truncateSmall(code) * kLevelStep - 1.0;
}

// sqrt(tanh(u^2))^0.774758, with the square root folded into the exponent.
inline double compress(double u) { return dspmath::fastPow(dspmath::fastTanh(u * u), 0.774758 * 0.5); }
inline dspmath::Stereo compress(dspmath::Stereo u)
{
    return stereomath::fastPow(stereomath::fastTanh(u * u), 0.774758 * 0.5);
}

// |x|^1.303692 for x in 0..1 (a NaN-free magnitude after the clip).
inline dspmath::Stereo expand(dspmath::Stereo magnitude, const ExpansionTable* table)
{
    static_assert(ExpansionTable::kExponent == 1.303692);
    if (table != nullptr) {
        const dspmath::Stereo position = magnitude * ExpansionTable::kSteps;
        const dspmath::Stereo index = stereomath::truncateSmall(position);
        if (index[0] == position[0] && index[1] == position[1])
            return dspmath::Stereo{table->values[std::size_t(index[0])], table->values[std::size_t(index[1])]};
    }
    return stereomath::fastPow(magnitude, ExpansionTable::kExponent);
}

} // namespace converter

inline void ConverterStage::smoothLevel()
{
    levelSmoothed = dspmath::flush(levelSmoothed + (levelScale - levelSmoothed) * smoothK, converter::kGuard);
}

inline void ConverterStage::tickAdc(double* left, double* right)
{
    smoothLevel();
    const double g = levelSmoothed * 1.4142;
    const dspmath::Stereo u = g * dspmath::stereo(*left, *right);
    const double nL = noise.draw() * converter::kLsb * 0.25;
    const double nR = noise.draw() * converter::kLsb * 0.25;
    const dspmath::Stereo d = dspmath::tickBiquad(shelf, shaping, dspmath::stereo(nL, nR), converter::kGuard);
    const dspmath::Stereo y = converter::quantise(converter::compress(u) * converter::signOf(u) + d);
    *left = y[0];
    *right = y[1];
}

inline void ConverterStage::tickDac(double* left, double* right)
{
    using stereomath::select, stereomath::splat;
    smoothLevel();
    dacScale = 0.7071 / levelSmoothed;
    const dspmath::Stereo x = dspmath::stereo(*left, *right);
    // fmin(|x|, 1): a NaN lane becomes 1, as with std::fmin.
    const dspmath::Stereo a = stereomath::abs(x);
    const dspmath::Stereo clipped = stereomath::lesserOr(a, splat(1.0));
    const double nL = noise.draw() * converter::kLsb * 0.125;
    const double nR = noise.draw() * converter::kLsb * 0.125;
    const dspmath::Stereo d = dspmath::tickBiquad(shelf, shaping, dspmath::stereo(nL, nR), converter::kGuard);
    const dspmath::Stereo y = converter::expand(clipped, expansion) * converter::signOf(x) * dacScale + d;
    *left = y[0];
    *right = y[1];
}
