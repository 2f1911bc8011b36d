// Gives an effect input buffers that never share memory with its outputs, whatever the host passes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kelvorn {

// Hosts often hand the same buffer as input and output. An effect that writes an output sample before
// it has read every input sample of that index would then read its own output. The guard copies each
// input channel that overlaps an output channel into scratch memory sized at set-up, and runs the
// effect in chunks when a block is longer than the scratch memory. Nothing is allocated while running.
class InPlaceGuard {
public:
    static constexpr int kInputs = 4;
    static constexpr int kOutputs = 2;

    // UI thread, outside processing. Frames are clamped to 64..65536.
    void prepare(int32_t maxFrames);
    int32_t capacity() const { return frames; }

    // Calls run(inputs, outputs, n) one or more times so that, together, the calls cover numSamples
    // samples; inputs[0..3] and outputs[0..1] are offset for each chunk, and no input overlaps an output.
    template <typename Sample, typename Run>
    void process(Sample* const* inputs, Sample* const* outputs, int32_t numSamples, Run&& run);

private:
    template <typename Sample> Sample* scratchFor(int channel);
    template <typename Sample> static bool overlaps(const Sample* a, const Sample* b, int32_t n);

    int32_t frames = 0;
    std::vector<float> scratch32;
    std::vector<double> scratch64;
};

template <typename Sample> bool InPlaceGuard::overlaps(const Sample* a, const Sample* b, int32_t n)
{
    if (!a || !b || n <= 0)
        return false;
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    const auto bytes = static_cast<std::uintptr_t>(n) * sizeof(Sample);
    return x < y + bytes && y < x + bytes;
}

template <> inline float* InPlaceGuard::scratchFor<float>(int channel)
{
    return scratch32.data() + static_cast<std::size_t>(channel) * static_cast<std::size_t>(frames);
}
template <> inline double* InPlaceGuard::scratchFor<double>(int channel)
{
    return scratch64.data() + static_cast<std::size_t>(channel) * static_cast<std::size_t>(frames);
}

template <typename Sample, typename Run>
void InPlaceGuard::process(Sample* const* inputs, Sample* const* outputs, int32_t numSamples, Run&& run)
{
    bool aliased[kInputs] = {};
    bool any = false;
    for (int i = 0; i < kInputs; ++i)
        for (int o = 0; o < kOutputs; ++o)
            if (overlaps(inputs[i], outputs[o], numSamples))
                aliased[i] = any = true;
    // Unused slots stay null: the effect reads only the first entries.
    Sample* ins[24] = {};
    Sample* outs[24] = {};
    if (!any || frames <= 0) {
        for (int i = 0; i < kInputs; ++i)
            ins[i] = inputs[i];
        for (int o = 0; o < kOutputs; ++o)
            outs[o] = outputs[o];
        run(ins, outs, numSamples);
        return;
    }
    for (int32_t done = 0; done < numSamples;) {
        const int32_t n = numSamples - done < frames ? numSamples - done : frames;
        for (int i = 0; i < kInputs; ++i) {
            if (!inputs[i]) {
                ins[i] = nullptr;
            } else if (aliased[i]) {
                Sample* copy = scratchFor<Sample>(i);
                for (int32_t s = 0; s < n; ++s)
                    copy[s] = inputs[i][done + s];
                ins[i] = copy;
            } else {
                ins[i] = inputs[i] + done;
            }
        }
        for (int o = 0; o < kOutputs; ++o)
            outs[o] = outputs[o] ? outputs[o] + done : nullptr;
        run(ins, outs, n);
        done += n;
    }
}

} // namespace Kelvorn
