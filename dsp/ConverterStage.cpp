// 14-bit converter emulation: A/D with tanh compression, D/A with the matching expansion.
#include "dsp/ConverterStage.h"

#include <cmath>

namespace {

constexpr double kGuard = 1e-25;
constexpr double kLsb = 0.00048828125;        // 2^-11
constexpr double kLevelStep = 0.0001220703125; // 2^-13
constexpr double kTopLevel = 16383.0;

double signOf(double x) { return x < 0.0 ? -1.0 : 1.0; }

// Truncates onto the 16384-level grid. The clamp only matters for values the signal path never
// produces (a non-finite input), where a float-to-int conversion would be undefined.
double quantise(double x)
{
    double code = (x + 1.0) * 8191.5;
    if (!(code >= 0.0))
        code = 0.0;
    if (code > kTopLevel)
        code = kTopLevel;
    return double(int(code)) * kLevelStep - 1.0;
}

double compress(double u) { return std::pow(std::sqrt(std::tanh(u * u)), 0.774758); }

} // namespace

void ConverterStage::setup()
{
    levelSmoothed = levelScale;
    smoothK = 1.0 - std::exp(-6.2831 / (0.05 * sampleRate));

    const double a = std::pow(10.0, -0.375);
    const double w = 56548.66776461628 / sampleRate;
    const double c = std::cos(w);
    const double s = std::sqrt(a) * std::sin(w) / 0.43;
    shelf.a0 = (a + 1.0) - (a - 1.0) * c + s;
    shelf.a1 = 2.0 * ((a - 1.0) - (a + 1.0) * c) / shelf.a0;
    shelf.a2 = ((a + 1.0) - (a - 1.0) * c - s) / shelf.a0;
    shelf.b0 = a * ((a + 1.0) + (a - 1.0) * c + s) / shelf.a0;
    shelf.b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / shelf.a0;
    shelf.b2 = a * ((a + 1.0) + (a - 1.0) * c - s) / shelf.a0;
    shapingL = {};
    shapingR = {};
}

void ConverterStage::smoothLevel()
{
    levelSmoothed = dspmath::flush(levelSmoothed + (levelScale - levelSmoothed) * smoothK, kGuard);
}

void ConverterStage::tickAdc(double* left, double* right)
{
    smoothLevel();
    const double g = levelSmoothed * 1.4142;
    const double uL = g * *left;
    const double uR = g * *right;
    const double nL = noise.draw() * kLsb * 0.25;
    const double nR = noise.draw() * kLsb * 0.25;
    const double dL = dspmath::tickBiquad(shelf, shapingL, nL, kGuard);
    const double dR = dspmath::tickBiquad(shelf, shapingR, nR, kGuard);
    *left = quantise(compress(uL) * signOf(uL) + dL);
    *right = quantise(compress(uR) * signOf(uR) + dR);
}

void ConverterStage::tickDac(double* left, double* right)
{
    smoothLevel();
    dacScale = 0.7071 / levelSmoothed;
    const double aL = std::fmin(std::fabs(*left), 1.0);
    const double aR = std::fmin(std::fabs(*right), 1.0);
    const double sL = signOf(*left);
    const double sR = signOf(*right);
    const double nL = noise.draw() * kLsb * 0.125;
    const double nR = noise.draw() * kLsb * 0.125;
    const double dL = dspmath::tickBiquad(shelf, shapingL, nL, kGuard);
    const double dR = dspmath::tickBiquad(shelf, shapingR, nR, kGuard);
    *left = std::pow(aL, 1.303692) * sL * dacScale + dL;
    *right = std::pow(aR, 1.303692) * sR * dacScale + dR;
}
