// Fast paths of the per-sample math (left/right pairs, table lookups) agree bit for bit with the plain forms.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "dsp/ConverterStage.h"
#include "dsp/StereoMath.h"
#include "tests/dsp/ScalarForms.h"

namespace {

using dspmath::Stereo;

// Both sides of every branch and range check in the scalar forms, and what lies beyond them.
const std::vector<double> kEdges = {0.0,
                                    -0.0,
                                    1e-310,
                                    -1e-310,
                                    1e-300,
                                    1e-9,
                                    0.0499999,
                                    0.05,
                                    0.0500001,
                                    -0.05,
                                    0.3,
                                    -0.7,
                                    0.999,
                                    1.0,
                                    1.0001,
                                    1.2,
                                    1.201,
                                    1.2011,
                                    -1.3,
                                    1.4142135623730951,
                                    3.7,
                                    19.99999,
                                    20.0,
                                    -20.0,
                                    25.0,
                                    400.0,
                                    708.5,
                                    -708.5,
                                    1e6,
                                    1e300,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};

// Every edge value, a spread of ordinary ones, each in both lanes beside every other kind of value.
std::vector<double> values()
{
    // About 820 swept values are added to the 33 edge values, spread evenly over ±30.
    std::vector<double> v = kEdges;
    for (double x = -30.0; x <= 30.0; x += 0.0731)
        v.push_back(x);
    return v;
}

void expectSame(double scalar, double lane, const char* what, double left, double right)
{
    // Comparing bit patterns makes NaN comparable with NaN and tells 0.0 from -0.0, both of which
    // == gets wrong for this purpose.
    EXPECT_EQ(std::bit_cast<uint64_t>(scalar), std::bit_cast<uint64_t>(lane))
        << what << "(" << left << ", " << right << "): " << scalar << " vs " << lane;
}

// The left lane takes every value and the right lane every edge value, about 854 * 33 pairs in
// all. Each lane is checked against the scalar result of its own input, so a lane that leaks into
// the other fails.
template <typename StereoFn, typename ScalarFn> void checkPairs(const char* what, StereoFn stereoFn, ScalarFn scalarFn)
{
    const std::vector<double> all = values();
    for (double left : all) {
        for (double right : kEdges) {
            const Stereo y = stereoFn(Stereo{left, right});
            expectSame(scalarFn(left), y[0], what, left, right);
            expectSame(scalarFn(right), y[1], what, left, right);
        }
    }
}

} // namespace

TEST(StereoMath, EachLaneMatchesTheScalarForm)
{
    checkPairs(
        "exp", [](Stereo x) { return stereomath::fastExp(x); }, [](double x) { return dspmath::fastExp(x); });
    checkPairs(
        "log", [](Stereo x) { return stereomath::fastLog(x); }, [](double x) { return dspmath::fastLog(x); });
    checkPairs(
        "tanh", [](Stereo x) { return stereomath::fastTanh(x); }, [](double x) { return dspmath::fastTanh(x); });
    checkPairs(
        "x/tanh", [](Stereo x) { return stereomath::xOverTanh(x); }, [](double x) { return dspmath::xOverTanh(x); });
    // These two exponents are captured by value, so each lambda computes with the exponent of its
    // own loop pass.
    for (double p : {0.387379, 1.303692}) {
        checkPairs(
            "pow", [p](Stereo x) { return stereomath::fastPow(x, p); },
            [p](double x) { return dspmath::fastPow(x, p); });
    }
}

TEST(StereoMath, SignalBlockFormsMatchTheScalarForms)
{
    // The converter's pair forms are checked against the plain forms in ScalarForms.h.
    checkPairs(
        "compress", [](Stereo x) { return converter::compress(x); }, [](double x) { return scalar::compress(x); });
    checkPairs(
        "quantise", [](Stereo x) { return converter::quantise(x); }, [](double x) { return scalar::quantise(x); });
    checkPairs(
        "sign", [](Stereo x) { return converter::signOf(x); }, [](double x) { return scalar::signOf(x); });
}

TEST(ExpansionTable, DacLookupMatchesTheComputedExpansion)
{
    // Every level the A/D converter can output, then values off its grid and outside +-1.
    std::vector<double> inputs;
    // Codes 0 to 16383 cover every output of scalar::quantise, whose code is clamped between 0 and
    // kTopLevel.
    for (int k = 0; k < 16384; ++k)
        inputs.push_back(k * converter::kLevelStep - 1.0);
    // These inputs lie off the level grid: values beyond ±1, a subnormal and NaN.
    for (double x : {0.3, -0.77, 1.0, 1.5, -2.0, 1e-310, 0.00012207031, std::numeric_limits<double>::quiet_NaN()})
        inputs.push_back(x);

    const ExpansionTable table;
    // Both stages are set up alike and fed the same sequence in the same order, so only the table
    // use differs between them.
    ConverterStage computed, lookedUp;
    computed.setup(44100.0);
    lookedUp.setup(44100.0);
    // The table is passed by pointer and is declared in this scope, so it outlives every call
    // below.
    lookedUp.useExpansionTable(&table);
    for (size_t i = 0; i < inputs.size(); ++i) {
        // The other lane reads the list from its far end, so the two lanes nearly always carry
        // different values.
        const double other = inputs[inputs.size() - 1 - i];
        const Stereo y1 = computed.processDac(Stereo{inputs[i], other});
        const Stereo y2 = lookedUp.processDac(Stereo{inputs[i], other});
        expectSame(y1[0], y2[0], "dac", inputs[i], other);
        expectSame(y1[1], y2[1], "dac", inputs[i], other);
    }
}
