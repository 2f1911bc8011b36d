// A stand-in effect that records what the processor binding asks of it.
#pragma once

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "dsp/QelBaseAudioProcessor.h"

struct FakeEffectLog {
    std::vector<std::pair<int, double>> parameters;
    int processCalls = 0;
    int bypassedCalls = 0;
    int process64Calls = 0;
    int resets = 0;
    double sampleRate = 0.0;
    // Pointers of the last call's tables (entries 0..3 and 0..1).
    const void* inputs[4] = {};
    const void* outputs[2] = {};
    int lastSamples = 0;
};

// Output = the other input channel times two, so in-place buffers and channel swaps show at once.
class FakeEffect : public QelBaseAudioProcessor {
public:
    explicit FakeEffect(FakeEffectLog& log) : log(log) {}

    std::map<int, double> outputs; // what getOutputParameter reports

    void process32(float** in, float** out, int32_t n) override { run(in, out, n, false); }
    void process64(double** in, double** out, int32_t n) override { run(in, out, n, false); }
    void processBypassed32(float** in, float** out, int32_t n) override { run(in, out, n, true); }
    void processBypassed64(double** in, double** out, int32_t n) override { run(in, out, n, true); }
    int32_t getLatencySamples() override { return 0; }
    int32_t getTailSamples() override { return -1; }
    void setSampleRate(double rate) override { log.sampleRate = rate; }
    void reset() override { ++log.resets; }
    bool canProcess32() override { return true; }
    bool canProcess64() override { return true; }
    void setParameter(int32_t id, double value) override { log.parameters.emplace_back(id, value); }
    bool getOutputParameter(int32_t id, double* value) override
    {
        auto it = outputs.find(id);
        if (it == outputs.end())
            return false;
        *value = it->second;
        return true;
    }

private:
    template <typename S> void run(S** in, S** out, int32_t n, bool bypassed)
    {
        ++log.processCalls;
        if (bypassed)
            ++log.bypassedCalls;
        if (sizeof(S) == 8)
            ++log.process64Calls;
        for (int i = 0; i < 4; ++i)
            log.inputs[i] = in[i];
        for (int i = 0; i < 2; ++i)
            log.outputs[i] = out[i];
        log.lastSamples = n;
        S* right = in[1] ? in[1] : in[0];
        for (int32_t i = 0; i < n; ++i) {
            // Writes left before it reads the left input for the right output.
            out[0][i] = S(2) * right[i];
            if (out[1])
                out[1][i] = S(2) * in[0][i];
        }
    }
    FakeEffectLog& log;
};
