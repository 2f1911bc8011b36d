// CPU cost of the effect per stereo frame, per processing mode and sample rate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "dsp/QelVantorTavine_v2Effect.h"
#include "parameters/ParameterId.h"

namespace {

constexpr int32_t kBlock = 512;

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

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

    const double cpuStart = threadCpuSeconds();
    for (auto _ : state) {
        effect.process64(inputs, outputs, kBlock);
        benchmark::DoNotOptimize(outL.data());
        benchmark::ClobberMemory();
    }
    const double nsPerFrame = (threadCpuSeconds() - cpuStart) * 1e9 / (double(state.iterations()) * kBlock);
    state.counters["ns_per_frame"] = nsPerFrame;
    // The real-time factor as the share of one core that processing in real time takes.
    state.counters["core_percent"] = nsPerFrame * sampleRate * 1e-9 * 100.0;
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
