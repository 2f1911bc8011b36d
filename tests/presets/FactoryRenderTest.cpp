// Renders every factory preset through the effect: the output stays finite, audible and unclipped.
#include "dsp/QelVantorTavine_v2Effect.h"
#include "presets/FactoryBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kSampleRate = 44100.0;
constexpr int32_t kBlock = 256;
// A song at 120 BPM, so tempo-clocked presets have a tempo to follow.
class SongHost : public QelMasterAudioProcessor {
public:
    QelTimeInfo* getTimeInfo(int32_t) override
    {
        info.tempo = 120.0;
        info.sampleRate = kSampleRate;
        info.flags = QelTimeInfo::kTempoValid | QelTimeInfo::kProjectTimeMusicValid;
        return &info;
    }
    uint32_t getTickCount() override { return 0; }
    QelTimeInfo info;
};

// A phrase at -6 dBFS: a plucked tone with a noise attack, then silence for the tails.
std::vector<double> phrase()
{
    std::vector<double> signal(static_cast<std::size_t>(kSampleRate * 0.6), 0.0);
    uint32_t noise = 12345;
    for (std::size_t i = 0; i < signal.size() / 2; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = (static_cast<double>(noise >> 8) / 16777216.0 - 0.5) * std::exp(-t * 60.0);
        signal[i] = 0.5 * std::exp(-t * 4.0) * (0.8 * std::sin(2.0 * M_PI * 330.0 * t) + 0.4 * attack);
    }
    return signal;
}

struct Rendered {
    bool finite = true;
    double peak = 0.0;
    double rms = 0.0;
};

Rendered render(int32_t index, const std::vector<double>& input)
{
    SongHost host;
    QelVantorTavine_v2Effect effect;
    effect.host = &host;
    effect.setSampleRate(kSampleRate);
    double values[kPresetParameterCount];
    getFactoryPreset(index, values, nullptr, nullptr);
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        effect.setParameter(id, values[id]);
    effect.reset();

    std::vector<double> left(input.size()), right(input.size());
    for (std::size_t start = 0; start < input.size(); start += kBlock) {
        const auto n = static_cast<int32_t>(std::min<std::size_t>(kBlock, input.size() - start));
        double* in[4] = {const_cast<double*>(input.data() + start), const_cast<double*>(input.data() + start), nullptr,
                         nullptr};
        double* out[2] = {left.data() + start, right.data() + start};
        effect.process64(in, out, n);
    }
    Rendered r;
    double sum = 0.0;
    for (const std::vector<double>* channel : {&left, &right})
        for (double x : *channel) {
            if (!std::isfinite(x))
                r.finite = false;
            r.peak = std::max(r.peak, std::fabs(x));
            sum += x * x;
        }
    r.rms = std::sqrt(sum / static_cast<double>(2 * input.size()));
    return r;
}

TEST(FactoryPresetsRender, EveryPresetSoundsCleanly)
{
    // Full scale: the input peaks at -6 dBFS, and no preset may push that beyond 0 dBFS.
    constexpr double kMaxPeak = 1.0;
    constexpr double kMinRms = 1e-3; // the input's own level is about 0.1
    const std::vector<double> input = phrase();
    for (int32_t index = 0; index < kBankProgramCount; ++index) {
        char name[kPresetNameSize];
        getFactoryPreset(index, nullptr, name, nullptr);
        const Rendered r = render(index, input);
        EXPECT_TRUE(r.finite) << index << " " << name;
        EXPECT_GT(r.rms, kMinRms) << index << " " << name;
        EXPECT_LE(r.peak, kMaxPeak) << index << " " << name;
    }
}

} // namespace
