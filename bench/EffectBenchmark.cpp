// CPU cost of the effect per stereo frame (per mode, rate and sample width), of 16 instances in turn,
// and the resident memory of one instance.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <vector>

#include "dsp/QelVantorTavine_v2Effect.h"
#include "parameters/ParameterId.h"

namespace {

constexpr int32_t kBlock = 512;
constexpr int kInstances = 16;

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Modulation on: Depth 0.5, LFO 1 Hz (100^0.5 * 0.1), 250 ms delay, some feedback.
std::unique_ptr<QelVantorTavine_v2Effect> makeEffect(int64_t mode, double sampleRate)
{
    auto effect = std::make_unique<QelVantorTavine_v2Effect>();
    effect->setSampleRate(sampleRate);
    effect->setParameter(kProcessingMode, double(mode) / 3.0);
    effect->setParameter(kDepth, 0.5);
    effect->setParameter(kLfoRate, 0.5);
    effect->setParameter(kWaveform, 0.25);
    effect->setParameter(kFeedback, 0.4);
    effect->reset();
    return effect;
}

// One block of stereo noise in both sample widths.
template <typename Sample> struct NoiseBlock {
    NoiseBlock()
    {
        uint32_t seed = 1;
        for (int32_t i = 0; i < kBlock; ++i) {
            seed = seed * 1664525u + 1013904223u;
            left[size_t(i)] = Sample(double(int32_t(seed)) / 4294967296.0);
            seed = seed * 1664525u + 1013904223u;
            right[size_t(i)] = Sample(double(int32_t(seed)) / 4294967296.0);
        }
    }
    void process(QelVantorTavine_v2Effect& effect)
    {
        Sample* inputs[4] = {left.data(), right.data(), nullptr, nullptr};
        Sample* outputs[2] = {outL.data(), outR.data()};
        if constexpr (sizeof(Sample) == 4)
            effect.process32(inputs, outputs, kBlock);
        else
            effect.process64(inputs, outputs, kBlock);
        benchmark::DoNotOptimize(outL.data());
        benchmark::ClobberMemory();
    }
    std::vector<Sample> left = std::vector<Sample>(kBlock), right = std::vector<Sample>(kBlock);
    std::vector<Sample> outL = std::vector<Sample>(kBlock), outR = std::vector<Sample>(kBlock);
};

void report(benchmark::State& state, double cpuSeconds, double frames, double sampleRate)
{
    const double nsPerFrame = cpuSeconds * 1e9 / frames;
    state.counters["ns_per_frame"] = nsPerFrame;
    // The real-time factor as the share of one core that processing in real time takes.
    state.counters["core_percent"] = nsPerFrame * sampleRate * 1e-9 * 100.0;
}

template <typename Sample> void run(benchmark::State& state)
{
    const double sampleRate = double(state.range(1));
    auto effect = makeEffect(state.range(0), sampleRate);
    NoiseBlock<Sample> block;
    const double cpuStart = threadCpuSeconds();
    for (auto _ : state)
        block.process(*effect);
    report(state, threadCpuSeconds() - cpuStart, double(state.iterations()) * kBlock, sampleRate);
}

void effectPerFrame(benchmark::State& state)
{
    if (state.range(2) == 32)
        run<float>(state);
    else
        run<double>(state);
}

// 16 instances at 48 kHz, each processing its block in turn in one thread, as a host runs a song's
// tracks: each instance's state has left the caches by the time its turn comes again.
void sixteenInstancesInTurn(benchmark::State& state)
{
    std::vector<std::unique_ptr<QelVantorTavine_v2Effect>> effects;
    for (int n = 0; n < kInstances; ++n)
        effects.push_back(makeEffect(state.range(0), 48000.0));
    NoiseBlock<double> block;
    const double cpuStart = threadCpuSeconds();
    for (auto _ : state)
        for (auto& effect : effects)
            block.process(*effect);
    report(state, threadCpuSeconds() - cpuStart, double(state.iterations()) * kBlock * kInstances, 48000.0);
}

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Resident memory one instance adds once set up and running ("Full"), in KiB.
void residentMemoryPerInstance(benchmark::State& state)
{
    constexpr int kCount = 4;
    for (auto _ : state) {
        const long before = residentKiB();
        std::vector<std::unique_ptr<QelVantorTavine_v2Effect>> effects;
        NoiseBlock<double> block;
        for (int n = 0; n < kCount; ++n) {
            effects.push_back(makeEffect(3, double(state.range(0))));
            block.process(*effects.back());
        }
        state.counters["resident_kib"] = double(residentKiB() - before) / kCount;
    }
}

void modesRatesAndWidths(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"mode", "rate", "bits"});
    for (int64_t bits : {64, 32})
        for (int64_t mode = 0; mode < 4; ++mode)
            for (int64_t rate : {48000, 384000})
                b->Args({mode, rate, bits});
}

} // namespace

BENCHMARK(effectPerFrame)->Apply(modesRatesAndWidths)->Unit(benchmark::kMicrosecond);
BENCHMARK(sixteenInstancesInTurn)->ArgName("mode")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(residentMemoryPerInstance)->ArgName("rate")->Arg(48000)->Arg(384000)->Iterations(1);

BENCHMARK_MAIN();
