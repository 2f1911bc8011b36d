// Test fixtures for the effect: a scripted host transport and tick count, block runners.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "dsp/QelVantorTavine_v2Effect.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

// Hands out whatever transport the test sets; null when `present` is false.
class FakeHost : public QelMasterAudioProcessor {
public:
    QelTimeInfo* getTimeInfo(int32_t) override
    {
        ++calls;
        return present ? &info : nullptr;
    }
    // A hand-driven tick count, in milliseconds.
    uint32_t getTickCount() override { return now; }
    bool present = false;
    QelTimeInfo info;
    int calls = 0;
    uint32_t now = 1000;
};

// Processing modes as normalised values of id 1.
inline constexpr double kClean = 0.0, kLegacy = 1.0 / 3.0, kLims = 2.0 / 3.0, kFull = 1.0;

// An effect with a fake host, and stereo double buffers to run blocks through.
struct EffectRig {
    FakeHost host;
    std::unique_ptr<QelVantorTavine_v2Effect> effect;

    explicit EffectRig(double sampleRate = 44100.0)
    {
        effect = std::make_unique<QelVantorTavine_v2Effect>();
        effect->host = &host;
        effect->setSampleRate(sampleRate);
        effect->reset();
    }

    void set(int32_t id, double value) { effect->setParameter(id, value); }

    // Runs `left`/`right` through in blocks of `blockSize`; returns the outputs.
    struct Output {
        std::vector<double> left, right;
    };
    Output run(const std::vector<double>& left, const std::vector<double>& right, int32_t blockSize = 512,
               const std::vector<double>* sideLeft = nullptr)
    {
        Output out{std::vector<double>(left.size()), std::vector<double>(left.size())};
        for (size_t start = 0; start < left.size(); start += size_t(blockSize)) {
            const int32_t n = int32_t(std::min(size_t(blockSize), left.size() - start));
            double* in[4] = {const_cast<double*>(left.data() + start), const_cast<double*>(right.data() + start),
                             sideLeft ? const_cast<double*>(sideLeft->data() + start) : nullptr, nullptr};
            double* outs[2] = {out.left.data() + start, out.right.data() + start};
            effect->process64(in, outs, n);
        }
        return out;
    }
    Output run(const std::vector<double>& mono, int32_t blockSize = 512) { return run(mono, mono, blockSize); }

    // After a reset the delay line fades its input in over 50 ms (the Inf Repeat cross-fade
    // restarts), so measurements start after a stretch of silence.
    void settle() { run(std::vector<double>(4096, 0.0)); }

    // Settings under which the wet signal is a clean copy of the input: "Clean", wet only, no
    // modulation, 0 dB gains.
    void setPlainDelay(double delayMs)
    {
        set(kProcessingMode, kClean);
        set(kMix, 1.0);
        set(kDepth, 0.0);
        set(kManualVco, 0.5);
        set(kDelayTime, curves::delayTimeValue(delayMs));
        effect->reset();
        settle();
    }
};

inline std::vector<double> impulse(size_t length, size_t at = 0, double height = 1.0)
{
    std::vector<double> x(length, 0.0);
    x[at] = height;
    return x;
}

// Index of the largest absolute sample.
inline size_t peakIndex(const std::vector<double>& x)
{
    size_t best = 0;
    for (size_t i = 1; i < x.size(); ++i)
        if (std::fabs(x[i]) > std::fabs(x[best]))
            best = i;
    return best;
}

inline double peakAbs(const std::vector<double>& x)
{
    double m = 0.0;
    for (double v : x)
        m = std::max(m, std::fabs(v));
    return m;
}
