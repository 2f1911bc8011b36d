// Renders of the effect compared with stored reference renders: the sound must not change.
//
// tests/dsp/fixtures/reference-renders.f32 holds, for each case of the table in order, the last
// kStoredFrames frames of the render as float32 (left block, then right block), little-endian.
// Append new cases at the end. VT_WRITE_REFERENCE=1 rewrites the file from the current effect;
// do that only when a change of sound is intended.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/dsp/EffectHarness.h"

namespace {

// Frames rendered per case. Only the last kStoredFrames, 3584 to 4095, are stored and compared.
constexpr int32_t kRenderFrames = 4096;
constexpr int32_t kStoredFrames = 512;
// Uneven block sizes, so block boundaries fall at different places in every stretch.
constexpr int32_t kBlockSizes[] = {256, 100, 511, 1, 64};
// Largest accepted difference: RMS of the difference over RMS of the reference, -120 dB.
constexpr double kMaxRelativeError = 1e-6;
// References quieter than this (-80 dBFS RMS) are compared as if they had this level.
constexpr double kLevelFloor = 1e-4;

// One render setting. `setup` runs before the effect's reset, and `during` runs before every
// block. The two flags add side-chain input and host transport.
struct Case {
    std::string name;
    double sampleRate;
    bool process32;
    std::function<void(EffectRig&)> setup;
    // Runs before each block of `frames` frames from `frame` on (changes during the render).
    std::function<void(EffectRig&, int32_t frame, int32_t frames)> during;
    bool sideChain = false;
    bool hostTransport = false;
};

// Feedback and modulation in every case, so the loop, the clock and the filters all take part.
void common(EffectRig& r, double mode)
{
    // Settings shared by every case. A case's own settings are applied after these and can
    // override them.
    r.set(kProcessingMode, mode);
    r.set(kDelayTime, curves::delayTimeValue(8.0));
    r.set(kFeedback, 0.55);
    r.set(kDepth, 0.6);
    r.set(kLfoRate, 0.7);
    r.set(kWaveform, 0.3); // sine LFO and envelope both at work
    r.set(kMix, 0.6);
}

// Applies `extra` after the common settings, so an extra waveform or depth replaces the common
// one.
std::function<void(EffectRig&)> modeWith(double mode, std::function<void(EffectRig&)> extra = nullptr)
{
    return [mode, extra](EffectRig& r) {
        common(r, mode);
        if (extra)
            extra(r);
    };
}

// `change` applied before the block that contains frame `when`.
bool contains(int32_t frame, int32_t frames, int32_t when)
{
    // Half-open test of whether frame `when` falls in [frame, frame + frames).
    return frame <= when && when < frame + frames;
}

// The blocks tile the render without overlap, so `change` runs exactly once, before the block
// holding `when`.
std::function<void(EffectRig&, int32_t, int32_t)> at(int32_t when, std::function<void(EffectRig&)> change)
{
    return [when, change](EffectRig& r, int32_t frame, int32_t frames) {
        if (contains(frame, frames, when))
            change(r);
    };
}

// Built once, on first use. Each mode adds 13 cases in a fixed order, 52 in all. The fixture is
// read by position, so a case added inside the loop would shift every later case.
const std::vector<Case>& cases()
{
    constexpr double kModes[] = {kClean, kLegacy, kLims, kFull};
    static const std::vector<Case> table = [&] {
        std::vector<Case> t;
        const char* const modeNames[] = {"Clean", "Legacy", "Lims", "Full"};
        for (int m = 0; m < 4; ++m) {
            const double mode = kModes[m];
            const std::string n = modeNames[m];
            t.push_back({n + " x1", 44100.0, false, modeWith(mode), nullptr});
            t.push_back(
                {n + " x2", 44100.0, false, modeWith(mode, [](EffectRig& r) { r.set(kDelayX2, 1.0); }), nullptr});
            // Direction settings 1/3, 2/3 and 1.
            for (int d = 1; d < 4; ++d)
                t.push_back({n + " direction " + std::to_string(d), 44100.0, false,
                             modeWith(mode, [d](EffectRig& r) { r.set(kDirectionMode, d / 3.0); }), nullptr});
            t.push_back({n + " 32-bit", 44100.0, true, modeWith(mode), nullptr});
            t.push_back({n + " 32-bit x2 reverse", 44100.0, true,
                         modeWith(mode,
                                  [](EffectRig& r) {
                                      r.set(kDelayX2, 1.0);
                                      r.set(kDirectionMode, 2.0 / 3.0);
                                  }),
                         nullptr});
            t.push_back({n + " inf repeat", 44100.0, false, modeWith(mode),
                         at(2000, [](EffectRig& r) { r.set(kInfRepeat, 1.0); })});
            t.push_back({n + " envelope only, inverted, hi cut", 44100.0, false,
                         modeWith(mode,
                                  [](EffectRig& r) {
                                      r.set(kWaveform, 0.5);
                                      r.set(kDepth, 1.0);
                                      r.set(kEnvInvert, 1.0);
                                      r.set(kHiCut, 1.0);
                                      r.set(kHiCutCutoff, 0.3);
                                  }),
                         nullptr});
            t.push_back({n + " square LFO, feedback and delay inverted", 44100.0, false,
                         modeWith(mode,
                                  [](EffectRig& r) {
                                      r.set(kWaveform, 0.9);
                                      r.set(kFeedbackInvert, 1.0);
                                      r.set(kDelayInvert, 1.0);
                                      r.set(kManualVco, 0.3);
                                  }),
                         nullptr});
            // Built apart so the side-chain flag can be set after the aggregate initialisation.
            Case side{n + " side chain", 44100.0, false,
                      modeWith(mode,
                               [](EffectRig& r) {
                                   r.set(kSideChainIntExt, 0.7);
                                   r.set(kSideChainMonitor, 0.3);
                               }),
                      nullptr};
            side.sideChain = true;
            t.push_back(side);
            Case synced{n + " host transport, synced LFO, clock mode, inf repeat", 48000.0, false,
                        modeWith(mode,
                                 [](EffectRig& r) {
                                     r.set(kLfoSync, 1.0);
                                     r.set(kLfoNote, 30.0 / 59.0);
                                     r.set(kDelayNote, 5.0 / 59.0);
                                     r.set(kDelayClockMode, 1.0);
                                 }),
                        at(3000, [](EffectRig& r) { r.set(kInfRepeat, 1.0); })};
            synced.hostTransport = true;
            t.push_back(synced);
            // The reset request at 3300 and the Process and Global changes at 3900 both fall in or
            // just before the stored last 512 frames.
            t.push_back({n + " changes and reset at 96 kHz", 96000.0, false, modeWith(mode),
                         [](EffectRig& r, int32_t frame, int32_t frames) {
                             if (contains(frame, frames, 1000)) {
                                 r.set(kMix, 0.9);
                                 r.set(kInput, 0.8);
                                 r.set(kOutput, 0.4);
                                 r.set(kFeedback, 0.8);
                                 r.set(kDepth, 0.2);
                             }
                             if (contains(frame, frames, 3300))
                                 r.set(kResetRequest, 1.0);
                             if (contains(frame, frames, 3900)) {
                                 r.set(kProcess, 0.0);
                                 r.set(kGlobal, 1.0);
                                 r.set(kGlobalMix, 0.3);
                             }
                         }});
        }
        return t;
    }();
    return table;
}

// Test signal: noise bursts and a decaying tone, -12 dBFS peak, different on both channels.
std::vector<double> signal(int32_t frames, uint32_t seed, double tone)
{
    // Each sample comes from a linear congruential step on `s`. Its signed value over 2^31 gives
    // noise in [−1, 1).
    std::vector<double> x(size_t(frames), 0.0);
    uint32_t s = seed;
    for (int32_t i = 0; i < frames; ++i) {
        s = s * 1664525u + 1013904223u;
        const double noise = double(int32_t(s)) / 2147483648.0;
        // Noise is on for the first 700 of every 1400 samples. The tone restarts every 1400
        // samples with an exponential decay, and time is counted at 44100 Hz whatever the case's
        // rate.
        const bool burst = (i / 700) % 2 == 0;
        const double t = double(i % 1400) / 44100.0;
        // The peak is 0.25 × (0.6 + 0.4) = 0.25, which is −12 dBFS.
        x[size_t(i)] = 0.25 * ((burst ? 0.6 * noise : 0.0) + 0.4 * std::exp(-t * 8.0) * std::sin(6.2831853 * tone * t));
    }
    return x;
}

using Render = std::vector<float>; // the last kStoredFrames of left, then of right

Render render(const Case& c, bool wideVectors)
{
    EffectRig rig(c.sampleRate);
    // Chooses which form of the engines renders this case.
    rig.effect->useWideVectors(wideVectors);
    if (c.hostTransport) {
        rig.host.present = true;
        rig.host.info.flags = QelTimeInfo::kTempoValid | QelTimeInfo::kProjectTimeMusicValid;
        rig.host.info.tempo = 132.0;
    }
    c.setup(rig);
    // Reset after `setup`, so the render starts from cleared state with the case's parameters.
    rig.effect->reset();

    const std::vector<double> left = signal(kRenderFrames, 1, 330.0);
    const std::vector<double> right = signal(kRenderFrames, 2, 440.0);
    const std::vector<double> side = signal(kRenderFrames, 3, 95.0);
    std::vector<double> outL(static_cast<size_t>(kRenderFrames)), outR(static_cast<size_t>(kRenderFrames));
    // Float copies of the inputs, used by the 32-bit path.
    std::vector<float> fl(left.begin(), left.end()), fr(right.begin(), right.end()), fs(side.begin(), side.end());
    std::vector<float> foutL(static_cast<size_t>(kRenderFrames)), foutR(static_cast<size_t>(kRenderFrames));

    int32_t frame = 0;
    for (size_t b = 0; frame < kRenderFrames; ++b) {
        // Block sizes cycle through the table, and the last block is cut to the frames left. One
        // cycle is 932 frames.
        const int32_t n = std::min(kBlockSizes[b % std::size(kBlockSizes)], kRenderFrames - frame);
        if (c.during)
            c.during(rig, frame, n);
        if (c.hostTransport)
            rig.host.info.musicalPosition = double(frame) * 132.0 / 60.0 / c.sampleRate;
        const size_t o = size_t(frame);
        if (c.process32) {
            float* in[4] = {fl.data() + o, fr.data() + o, c.sideChain ? fs.data() + o : nullptr, nullptr};
            float* out[2] = {foutL.data() + o, foutR.data() + o};
            rig.effect->process32(in, out, n);
        } else {
            // Inputs are main left, main right, and the side chain in the third slot or null.
            double* in[4] = {const_cast<double*>(left.data()) + o, const_cast<double*>(right.data()) + o,
                             c.sideChain ? const_cast<double*>(side.data()) + o : nullptr, nullptr};
            double* out[2] = {outL.data() + o, outR.data() + o};
            rig.effect->process64(in, out, n);
        }
        frame += n;
    }
    Render r;
    const size_t from = size_t(kRenderFrames - kStoredFrames);
    for (int ch = 0; ch < 2; ++ch)
        for (size_t i = from; i < size_t(kRenderFrames); ++i)
            r.push_back(c.process32 ? (ch == 0 ? foutL : foutR)[i] : float((ch == 0 ? outL : outR)[i]));
    return r;
}

std::string fixturePath()
{
    // Without VT_SOURCE_DIR the fixture path is relative to the working directory.
    const char* root = std::getenv("VT_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/tests/dsp/fixtures/reference-renders.f32";
}

} // namespace

TEST(ReferenceRenders, MatchTheStoredRendersWithin120Decibels)
{
    const auto& table = cases();
    const size_t perCase = size_t(kStoredFrames) * 2;
    const char* write = std::getenv("VT_WRITE_REFERENCE");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream out(fixturePath(), std::ios::binary | std::ios::trunc);
        for (const Case& c : table) {
            // The fixture is always written from the baseline form. The AVX2 form is only ever
            // compared against it.
            const Render r = render(c, false);
            out.write(reinterpret_cast<const char*>(r.data()), std::streamsize(r.size() * sizeof(float)));
        }
        ASSERT_TRUE(out.good());
        // Writing replaces the comparison for this run.
        GTEST_SKIP() << "reference written";
    }

    std::ifstream in(fixturePath(), std::ios::binary);
    ASSERT_TRUE(in.good()) << fixturePath();
    std::vector<float> stored(table.size() * perCase);
    in.read(reinterpret_cast<char*>(stored.data()), std::streamsize(stored.size() * sizeof(float)));
    // A fixture shorter than the table fails here. Data past the table's end is not read.
    ASSERT_EQ(size_t(in.gcount()), stored.size() * sizeof(float));

    double worstDb = -1000.0;
    std::string worstCase = "none";
    // Both forms of the engines: the baseline, and the AVX2 one where the processor has it.
    for (size_t k = 0; k < 2 * table.size(); ++k) {
        const bool wide = k >= table.size();
        const Case& c = table[k % table.size()];
        SCOPED_TRACE(c.name + (wide ? " (AVX2)" : ""));
        const Render r = render(c, wide);
        double diff = 0.0, level = 0.0;
        for (size_t i = 0; i < perCase; ++i) {
            // The same stored case serves both forms.
            const double ref = stored[(k % table.size()) * perCase + i];
            diff += (double(r[i]) - ref) * (double(r[i]) - ref);
            level += ref * ref;
        }
        const double rmsRef = std::sqrt(level / double(perCase));
        const double rmsDiff = std::sqrt(diff / double(perCase));
        EXPECT_GT(rmsRef, kLevelFloor); // every case renders something audible
        // Difference relative to the reference level, with the floor so a very quiet reference
        // cannot inflate it. An exact match is reported as −1000 dB.
        const double db = rmsDiff > 0.0 ? 20.0 * std::log10(rmsDiff / std::max(rmsRef, kLevelFloor)) : -1000.0;
        if (db > worstDb) {
            worstDb = db;
            worstCase = c.name;
        }
        // 1e-6 of the reference RMS is −120 dB.
        EXPECT_LE(rmsDiff, kMaxRelativeError * std::max(rmsRef, kLevelFloor)) << "difference " << db << " dB";
    }
    // Prints the largest difference found and whether the wide form was compared.
    std::printf("largest difference: %.1f dB (%s; -1000 means identical); AVX2 form %s\n", worstDb, worstCase.c_str(),
                processorHasWideVectors() ? "compared too" : "not available here");
}
