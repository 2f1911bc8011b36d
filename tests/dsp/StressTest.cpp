// Stress table: every mode, X2, waveform, envelope polarity, input kind, rate and block size at full
// depth. The output must stay finite and bounded, and the effect must recover after a NaN burst.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/dsp/EffectHarness.h"

namespace {

enum class Input { kLoud, kSilent, kNaN, kDenormal };

// Deterministic noise in [-1, 1).
struct Lcg {
    uint32_t state = 12345;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

std::vector<double> makeInput(Input kind, size_t length, Lcg& noise)
{
    std::vector<double> x(length);
    for (size_t i = 0; i < length; ++i) {
        switch (kind) {
        case Input::kLoud: x[i] = 8.0 * noise.next(); break; // +18 dBFS
        case Input::kSilent: x[i] = 0.0; break;
        case Input::kNaN: // a burst of NaN and infinities inside ordinary noise
            x[i] = (i >= length / 4 && i < length / 2) ? (i % 3 == 0 ? std::numeric_limits<double>::infinity()
                                                                     : std::numeric_limits<double>::quiet_NaN())
                                                       : 0.5 * noise.next();
            break;
        case Input::kDenormal: x[i] = (i % 2 ? 1.0 : -1.0) * 4e-310; break;
        }
    }
    return x;
}

const char* name(Input kind)
{
    switch (kind) {
    case Input::kLoud: return "loud";
    case Input::kSilent: return "silent";
    case Input::kNaN: return "NaN";
    case Input::kDenormal: return "denormal";
    }
    return "?";
}

} // namespace

TEST(EffectStress, OutputStaysFiniteAndBoundedInEveryConfiguration)
{
    constexpr size_t kLength = 4096;
    Lcg noise;
    double worst = 0.0;
    for (double rate : {44100.0, 384000.0}) {
        // One effect per rate: the state carries from case to case, which stresses it further.
        EffectRig rig(rate);
        rig.set(kDepth, 1.0);
        rig.set(kDelayTime, curves::delayTimeValue(5.0));
        rig.set(kFeedback, 0.6);
        rig.set(kLfoRate, 1.0);
        rig.set(kMix, 0.5);
        for (double mode : {kClean, kLegacy, kLims, kFull})
            for (double x2 : {0.0, 1.0})
                for (double waveform : {0.0, 0.5, 1.0}) // sine, env, square
                    for (double invert : {0.0, 1.0})
                        for (Input kind : {Input::kLoud, Input::kSilent, Input::kNaN, Input::kDenormal})
                            for (int32_t block : {1, 7, 512, 4096}) {
                                const std::string where =
                                    "rate " + std::to_string(int(rate)) + " mode " + std::to_string(mode) + " x2 " +
                                    std::to_string(int(x2)) + " wave " + std::to_string(waveform) + " inv " +
                                    std::to_string(int(invert)) + " " + name(kind) + " block " + std::to_string(block);
                                rig.set(kProcessingMode, mode);
                                rig.set(kDelayX2, x2);
                                rig.set(kWaveform, waveform);
                                rig.set(kEnvInvert, invert);
                                const auto out = rig.run(makeInput(kind, kLength, noise), block);
                                // Loud input is 8 times full scale, and its echoes carry over into
                                // the next cases; with unity gains and 60 % feedback the output stays
                                // within a small multiple of it.
                                const double bound = 64.0;
                                for (size_t i = 0; i < kLength; ++i) {
                                    ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]))
                                        << where << " at " << i;
                                    ASSERT_LE(std::fabs(out.left[i]), bound) << where << " at " << i;
                                    ASSERT_LE(std::fabs(out.right[i]), bound) << where << " at " << i;
                                }
                                worst = std::max(worst, std::max(peakAbs(out.left), peakAbs(out.right)));
                                const double factor = rig.effect->currentClockFactor();
                                ASSERT_GE(factor, QelVantorTavine_v2Effect::kMinClockFactor) << where;
                                ASSERT_LE(factor, 2.0 * QelVantorTavine_v2Effect::kMaxClockFactor) << where;

                                if (kind == Input::kNaN && block == 512) {
                                    // Recovery: ordinary input after the burst gives ordinary output.
                                    const auto after = rig.run(makeInput(Input::kLoud, kLength, noise), block);
                                    ASSERT_GT(peakAbs(after.left), 0.5) << where;
                                    ASSERT_LE(peakAbs(after.left), bound) << where;
                                }
                            }
    }
    std::printf("largest output sample: %g\n", worst);
}
