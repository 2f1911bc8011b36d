// Fuzz target: the processor's setState on any bytes, then a block and getState.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "dsp/QelVantorTavine_v2Effect.h"
#include "fuzz/StateChecks.h"
#include "plugin/QelVST3EffectWrapper.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "public.sdk/source/common/memorystream.h"

using namespace Steinberg;

namespace {

// Samples per block, also given to setupProcessing as the largest block, so the static buffers in
// processOneBlock always match it.
constexpr int32 kBlock = 16;

// One processor for the whole run: building the effect's delay lines per input would drown the fuzzer.
Kelvorn::QelVST3EffectWrapper& processor()
{
    // Built once, on the first call; the steps run in the order a VST3 host follows before
    // processing (initialize, setupProcessing, setActive, setProcessing), so process is valid on
    // every later input.
    static Kelvorn::QelVST3EffectWrapper* wrapper = [] {
        auto* made = new Kelvorn::QelVST3EffectWrapper(new QelVantorTavine_v2Effect());
        made->initialize(nullptr);
        Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kBlock, 44100.0};
        made->setupProcessing(setup);
        made->setActive(true);
        made->setProcessing(true);
        return made;
    }();
    return *wrapper;
}

void processOneBlock(Kelvorn::QelVST3EffectWrapper& wrapper)
{
    // Static buffers are zero at start and this function never writes the inputs, so every block
    // feeds silence.
    static float left[kBlock], right[kBlock], outLeft[kBlock], outRight[kBlock], side[kBlock];
    float* ins[] = {left, right};
    float* outs[] = {outLeft, outRight};
    float* sides[] = {side};
    // Bus 0 is the stereo main input and bus 1 the mono side-chain; the one output bus is stereo.
    Vst::AudioBusBuffers inputs[2] = {};
    inputs[0].numChannels = 2;
    inputs[0].channelBuffers32 = ins;
    inputs[1].numChannels = 1;
    inputs[1].channelBuffers32 = sides;
    Vst::AudioBusBuffers output{};
    output.numChannels = 2;
    output.channelBuffers32 = outs;
    Vst::ProcessData data{};
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = kBlock;
    data.numInputs = 2;
    data.numOutputs = 1;
    data.inputs = inputs;
    data.outputs = &output;
    wrapper.process(data);
    // Only the left output is checked; a NaN or infinity there aborts.
    for (float sample : outLeft)
        if (!std::isfinite(sample))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Kelvorn::QelVST3EffectWrapper& wrapper = processor();
    MemoryStream in(const_cast<uint8_t*>(data), static_cast<TSize>(size));
    // setState's result is ignored: even a rejected state must leave the processor able to process
    // a block and write a valid state.
    wrapper.setState(&in);
    processOneBlock(wrapper);
    MemoryStream out;
    if (wrapper.getState(&out) != kResultOk)
        std::abort();
    // The bytes written back must pass the 39-double layout check, whatever the input.
    abortUnlessValidProcessorState(
        std::vector<uint8_t>(out.getData(), out.getData() + static_cast<std::size_t>(out.getSize())));
    return 0;
}
