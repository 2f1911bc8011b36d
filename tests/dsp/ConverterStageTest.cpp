// Tests of the 14-bit converter emulation: the A/D grid, silence, the D/A clip and expansion.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/ConverterStage.h"

namespace {

ConverterStage setUpConverter()
{
    ConverterStage stage;
    stage.setup(44100.0);
    return stage;
}

bool onAdcGrid(double y)
{
    // The grid is y = k / 8192 − 1 for whole k from 0 to 16383. For example, y = 0 gives k = 8192,
    // and the top value is 1 − 1/8192.
    const double k = (y + 1.0) * 8192.0;
    return k == std::floor(k) && k >= 0.0 && k <= 16383.0;
}

} // namespace

TEST(ConverterStage, AdcOutputStaysOnTheFourteenBitGrid)
{
    ConverterStage adc = setUpConverter();
    // Inputs far past full scale, up to 1e300, must still land on the grid. Each is repeated 200
    // times so the stage's running state varies.
    for (double x : {0.0, 1e-4, 0.3, -0.7, 1.0, -1.0, 5.0, -1e6, 1e300}) {
        for (int i = 0; i < 200; ++i) {
            const dspmath::Stereo y = adc.processAdc(dspmath::stereo(x, -x));
            const double l = y[0], r = y[1];
            ASSERT_TRUE(onAdcGrid(l)) << "input " << x << " gave " << l;
            ASSERT_TRUE(onAdcGrid(r)) << "input " << -x << " gave " << r;
        }
    }
}

TEST(ConverterStage, AdcOfSilenceIsZeroOrOneStepBelow)
{
    ConverterStage adc = setUpConverter();
    for (int i = 0; i < 1000; ++i) {
        const dspmath::Stereo y = adc.processAdc(dspmath::stereo(0.0, 0.0));
        const double l = y[0], r = y[1];
        // Zero or −1/8192, that is k = 8192 or k = 8191.
        EXPECT_TRUE(l == 0.0 || l == -1.0 / 8192.0) << l;
        EXPECT_TRUE(r == 0.0 || r == -1.0 / 8192.0) << r;
    }
}

TEST(ConverterStage, DacClipsAtFullScaleBeforeExpanding)
{
    ConverterStage dac = setUpConverter();
    // Level scale 1: the output scale is 0.7071; the dither stays far below 1e-3.
    for (double x : {1.0, 1.5, 40.0}) {
        // Every input at or above full scale gives the same output of about 0.7071, so clipping
        // happens before the curve.
        const dspmath::Stereo y = dac.processDac(dspmath::stereo(x, -x));
        const double l = y[0], r = y[1];
        EXPECT_NEAR(l, 0.7071, 1e-3) << x;
        EXPECT_NEAR(r, -0.7071, 1e-3) << x;
    }
    const dspmath::Stereo y = dac.processDac(dspmath::stereo(0.5, -0.25));
    const double l = y[0], r = y[1];
    // Below full scale the magnitude is raised to 1.303692 and scaled. For example, 0.5 gives
    // about 0.405 × 0.7071 ≈ 0.286.
    EXPECT_NEAR(l, std::pow(0.5, 1.303692) * 0.7071, 1e-3);
    EXPECT_NEAR(r, -std::pow(0.25, 1.303692) * 0.7071, 1e-3);
}
