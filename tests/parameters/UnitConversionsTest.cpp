// Unit conversions: each curve against its inverse and each output encoding against its decoding, over
// their ranges, and the points that fix what the host, the texts and the read-out see.
#include <cmath>

#include <gtest/gtest.h>

#include "parameters/OutputEncodings.h"
#include "parameters/ParameterCurves.h"

namespace {

struct CurveCase {
    const char* name;
    double (*forward)(double v);    // normalised value -> unit
    double (*inverse)(double unit); // unit -> normalised value
    double tolerance;               // on the value
};

TEST(UnitConversions, EveryInverseUndoesItsCurve)
{
    const CurveCase cases[] = {
        {"Delay Time", curves::delayTimeMs, curves::delayTimeValue, 1e-15},
        {"Delay Time at X2 and the slowest VCO", [](double v) { return curves::clockedDelayMs(2.0, v, 1.5); },
         [](double ms) { return curves::clockedDelayValue(ms, 2.0, 1.5); }, 1e-15},
        {"Delay Time at the fastest VCO", [](double v) { return curves::clockedDelayMs(1.0, v, 0.5); },
         [](double ms) { return curves::clockedDelayValue(ms, 1.0, 0.5); }, 1e-15},
        {"LFO Rate", curves::lfoRateHz<double>, curves::lfoRateValue, 1e-14},
        {"Manual Tempo", curves::manualTempoBpm, curves::manualTempoValue, 1e-15},
        {"Hi Cut Cutoff in Hz", [](double v) { return curves::hiCutCutoff(v) * 6000.0; }, curves::hiCutCutoffValue,
         1e-12},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i <= 1000; ++i) {
            const double v = i / 1000.0;
            EXPECT_NEAR(c.inverse(c.forward(v)), v, c.tolerance) << v;
        }
    }
}

TEST(UnitConversions, EveryOutputDecodesToWhatWasEncoded)
{
    for (double bpm = curves::kMinTempoBpm; bpm <= 1000.0; bpm += 0.25)
        EXPECT_NEAR(outputs::decodeTempo(outputs::encodeTempo(bpm)), bpm, 1e-12 * bpm) << bpm;
    for (double hz : {44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 352800.0, 384000.0})
        EXPECT_NEAR(outputs::decodeSampleRate(outputs::encodeSampleRate(hz)), hz, 1e-12 * hz) << hz;
    // The read-out shows whole milliseconds of the delay under the clock, from the fastest to the slowest.
    for (double factor : {0.5, 1.0, 1.5, 2.0, 3.0})
        for (double ms = 0.0; ms <= curves::kMaxDelayMs; ms += 2.0)
            EXPECT_EQ(outputs::decodeDelayTime(outputs::encodeDelayTime(ms, factor)), ms * factor)
                << ms << " ms x " << factor;
}

TEST(UnitConversions, FixedPointsOfTheCurvesAndEncodings)
{
    EXPECT_EQ(curves::delayTimeMs(1.0), curves::kMaxDelayMs);
    EXPECT_EQ(curves::delayTimeMs(0.5), 4800.0);
    // The longest delay the knobs reach fills the delay-time output exactly.
    EXPECT_EQ(curves::clockedDelayRangeMs(2.0, 1.5), outputs::kDelayTimeScaleMs);
    EXPECT_EQ(outputs::encodeDelayTime(curves::kMaxDelayMs, 3.0), 1.0);
    EXPECT_EQ(outputs::decodeDelayTime(0.5), 14400.0);
    EXPECT_EQ(outputs::decodeDelayTime(250.4 / outputs::kDelayTimeScaleMs), 250.0) << "rounded to whole ms";
    EXPECT_EQ(outputs::decodeDelayTime(250.5 / outputs::kDelayTimeScaleMs), 251.0);

    EXPECT_EQ(curves::manualTempoBpm(0.0), 20.0);
    EXPECT_EQ(curves::manualTempoBpm(0.5), 310.0);
    EXPECT_EQ(curves::manualTempoBpm(1.0), 600.0);
    EXPECT_NEAR(curves::manualTempoBpm(9.0 / 37.0), 161.08, 0.005);
    EXPECT_NEAR(curves::manualTempoValue(120.0), 0.1724, 1e-4);
    EXPECT_DOUBLE_EQ(outputs::encodeTempo(120.0), 0.012);
    EXPECT_DOUBLE_EQ(outputs::encodeSampleRate(48000.0), 0.048);

    // The effect's tenth is the float one, the text's the double one.
    EXPECT_EQ(curves::lfoRateHz(0.0), 0.1);
    EXPECT_EQ(curves::lfoRateHz<float>(0.0), 0.10000000149011612);
    EXPECT_DOUBLE_EQ(curves::lfoRateHz(1.0), 10.0);
    EXPECT_DOUBLE_EQ(curves::lfoRateValue(1.0), 0.5);

    EXPECT_DOUBLE_EQ(curves::hiCutCutoffValue(6000.0), 0.5);
    EXPECT_DOUBLE_EQ(curves::hiCutCutoffValue(18000.0), 1.0);

    EXPECT_EQ(curves::noteMs(1, 4, 120.0), 500.0); // a quarter note at 120 BPM
    EXPECT_NEAR(curves::noteMs(1, 96, 120.0), 20.833333333333, 1e-9);
}

} // namespace
