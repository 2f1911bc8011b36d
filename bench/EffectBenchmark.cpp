// CPU cost of the effect per stereo frame, per processing mode and sample rate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "dsp/QelVantorTavine_v2Effect.h"
#include "parameters/ParameterId.h"

namespace {

constexpr int32_t kBlock = 512;

// Modulation on: Depth 0.5, LFO 1 Hz (100^0.5 * 0.1), 250 ms delay, some feedback; noise input.
void effectPerFrame(benchmark::State& state)
{
    const double modeValue = double(state.range(0)) / 3.0;
    const double sampleRate = double(state.range(1));
    QelVantorTavine_v2Effect effect;
    effect.setSampleRate(sampleRate);
    effect.setParameter(kProcessingMode, modeValue);
    effect.setParameter(kDepth, 0.5);
    effect.setParameter(kLfoRate, 0.5);
    effect.setParameter(kWaveform, 0.25);
    effect.setParameter(kFeedback, 0.4);
    effect.reset();

    std::vector<double> left(kBlock), right(kBlock), outL(kBlock), outR(kBlock);
    uint32_t seed = 1;
    for (int32_t i = 0; i < kBlock; ++i) {
        seed = seed * 1664525u + 1013904223u;
        left[size_t(i)] = double(int32_t(seed)) / 4294967296.0;
        seed = seed * 1664525u + 1013904223u;
        right[size_t(i)] = double(int32_t(seed)) / 4294967296.0;
    }
    double* inputs[4] = {left.data(), right.data(), nullptr, nullptr};
    double* outputs[2] = {outL.data(), outR.data()};

    for (auto _ : state) {
        effect.process64(inputs, outputs, kBlock);
        benchmark::DoNotOptimize(outL.data());
        benchmark::ClobberMemory();
    }
    const double frames = double(state.iterations()) * kBlock;
    // Seconds of CPU per frame, shown as ns/frame; and CPU seconds per second of audio, i.e. the
    // share of one core that real-time processing takes.
    state.counters["ns_per_frame"] =
        benchmark::Counter(frames / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime_share"] =
        benchmark::Counter(frames / sampleRate, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void modesAndRates(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"mode", "rate"});
    for (int64_t mode = 0; mode < 4; ++mode)
        for (int64_t rate : {48000, 384000})
            b->Args({mode, rate});
}

} // namespace

BENCHMARK(effectPerFrame)->Apply(modesAndRates)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
