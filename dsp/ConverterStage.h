// Emulation of the modelled unit's 14-bit converters: noise-shaped dither, companding, quantisation.
#pragma once

#include <cmath>

#include "dsp/ExpansionTable.h"
#include "dsp/NoiseGenerator.h"
#include "dsp/SignalMath.h"
#include "dsp/StereoMath.h"

// The modelled unit stores its delay memory as 14-bit words through a compander: the A/D side
// compresses (|x|^0.77 after a tanh) and quantises to 16384 levels, the D/A side expands
// (|x|^1.30) and scales back. Each adds its own dither, shaped by a -15 dB shelf above 9 kHz.
// One object acts as the A/D converter (processAdc), a second as the D/A converter (processDac).
class ConverterStage {
public:
    // The effect passes its own rate (44100..384000 Hz); restarts the level smoother and clears
    // the shaping histories.
    void setup(double sampleRate);
    // 1 / (reference gain * 0.7071 * 0.5): the level that maps to full scale, reached over 50 ms.
    void setLevelScale(double scale) { levelScale = scale; }
    // For the D/A converter: inputs on the A/D converter's grid are expanded by lookup. Without
    // it, or off the grid, the expansion is computed. The table must outlive the stage.
    void useExpansionTable(const ExpansionTable* table) { expansion = table; }

    // The output is always one of the 16384 levels k/8192 - 1.
    dspmath::Stereo processAdc(dspmath::Stereo x);
    // Inputs are clipped to +-1 before the expansion.
    dspmath::Stereo processDac(dspmath::Stereo x);

private:
    void smoothLevel();
    dspmath::Stereo shapedNoise(double amplitude);

    NoiseGenerator noise;
    double smoothK = 0.0;
    double levelScale = 1.0;
    double levelSmoothed = 1.0;
    dspmath::StereoBiquadCoefficients shelf;
    dspmath::StereoBiquadHistory shaping;
    const ExpansionTable* expansion = nullptr;
};

// Per-sample arithmetic, inline for the engine loop.
namespace converter {

inline constexpr double kGuard = 1e-25;
inline constexpr double kLsb = 0.00048828125;         // 2^-11: the dither's unit
inline constexpr double kLevelStep = 0.0001220703125; // 2^-13: one of the 16384 levels over -1..1
inline constexpr double kTopLevel = 16383.0;
inline constexpr double kCompressExponent = 0.774758;
inline constexpr double kOutputScale = 0.7071; // the D/A side's gain at unity level scale

inline double signOf(double x)
{
    return x < 0.0 ? -1.0 : 1.0;
}
// +-1.0 as the scalar form: 1.0 with the sign bit of (x < 0).
inline dspmath::Stereo signOf(dspmath::Stereo x)
{
    using namespace stereomath;
    return fromBits(bitsOf(splat(1.0)) | (Bits(x < 0.0) & kSignBit));
}

// Truncates onto the 16384-level grid. The clamp only matters for values the signal path never
// produces (a non-finite input), where a float-to-int conversion would be undefined.
inline dspmath::Stereo quantise(dspmath::Stereo x)
{
    using stereomath::splat;
    dspmath::Stereo code = (x + 1.0) * 8191.5;
    // NaN to 0 included; -0 becomes +0, which truncates alike.
    code = stereomath::greaterOr(code, splat(0.0));
    code = stereomath::lesserOr(code, splat(kTopLevel));
    return stereomath::truncateSmall(code) * kLevelStep - 1.0;
}

// sqrt(tanh(u^2))^0.774758, with the square root folded into the exponent.
inline dspmath::Stereo compress(dspmath::Stereo u)
{
    return stereomath::fastPow(stereomath::fastTanh(u * u), kCompressExponent * 0.5);
}

// |x|^1.303692 for x in 0..1 (a NaN-free magnitude after the clip).
inline dspmath::Stereo expand(dspmath::Stereo magnitude, const ExpansionTable* table)
{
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

inline dspmath::Stereo ConverterStage::shapedNoise(double amplitude)
{
    const double nL = noise.draw() * converter::kLsb * amplitude;
    const double nR = noise.draw() * converter::kLsb * amplitude;
    return dspmath::tickBiquad(shelf, shaping, dspmath::stereo(nL, nR), converter::kGuard);
}

inline dspmath::Stereo ConverterStage::processAdc(dspmath::Stereo x)
{
    smoothLevel();
    const dspmath::Stereo u = levelSmoothed * 1.4142 * x;
    const dspmath::Stereo d = shapedNoise(0.25);
    return converter::quantise(converter::compress(u) * converter::signOf(u) + d);
}

inline dspmath::Stereo ConverterStage::processDac(dspmath::Stereo x)
{
    smoothLevel();
    const double scale = converter::kOutputScale / levelSmoothed;
    // fmin(|x|, 1): a NaN lane becomes 1, as with std::fmin.
    const dspmath::Stereo clipped = stereomath::lesserOr(stereomath::abs(x), stereomath::splat(1.0));
    const dspmath::Stereo d = shapedNoise(0.125);
    return converter::expand(clipped, expansion) * converter::signOf(x) * scale + d;
}
