// The renderer: reads the input, drives the processor block by block, writes the output atomically.
#include "tools/render/Renderer.h"

#include <algorithm>

#include "pluginterfaces/vst/vstspeaker.h"
#include "tools/host/PluginModule.h"
#include "tools/host/ProcessorHost.h"
#include "tools/render/AudioFile.h"
#include "tools/render/DemoSignal.h"
#include "tools/render/ParameterLookup.h"
#include "tools/render/PresetOptions.h"
#include "tools/render/PresetRendering.h"
#include "tools/render/ProgressBar.h"
#include "tools/render/RenderOptions.h"

namespace Kelvorn::Render {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr double kProgressSeconds = 20.0;  // shorter files finish before a bar would help

int fail(std::ostream& err, const std::string& reason) {
    err << "vt-render: " << reason << "\n";
    return 1;
}

template <typename Sample>
Sample* bufferOf(Host::ProcessorHost& host, BusDirection dir, int32 channel) {
    if constexpr (sizeof(Sample) == 8) return host.buffer64(dir, 0, channel);
    else return host.buffer32(dir, 0, channel);
}

template <typename Sample>
void renderBlocks(Host::ProcessorHost& host, const AudioData& input, AudioData& output, int block, ProgressBar& bar) {
    const long long total = output.frames();
    const long long inputFrames = input.frames();
    for (long long done = 0; done < total;) {
        const int n = static_cast<int>(std::min<long long>(block, total - done));
        for (int c = 0; c < input.channels; ++c) {
            Sample* in = bufferOf<Sample>(host, Vst::kInput, c);
            for (int i = 0; i < n; ++i) {
                const long long frame = done + i;
                in[i] = frame < inputFrames ? Sample(input.samples[static_cast<std::size_t>(frame * input.channels + c)])
                                            : Sample(0);
            }
        }
        host.process(n);
        for (int c = 0; c < output.channels; ++c) {
            const Sample* out = bufferOf<Sample>(host, Vst::kOutput, c);
            for (int i = 0; i < n; ++i)
                output.samples[static_cast<std::size_t>((done + i) * output.channels + c)] = static_cast<double>(out[i]);
        }
        done += n;
        bar.update(done);
    }
}

}  // namespace

int runRenderer(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, bool terminal) {
    std::vector<std::string> args = arguments;
    PresetOptions presetOptions;
    RenderOptions options;
    std::string error;
    if (!extractPresetOptions(args, presetOptions, error) || !parseRenderOptions(args, options, error)) {
        if (presetOptions.listPresets && error == "need an input and an output file") {
            listPresets(out);
            return 0;
        }
        err << "vt-render: " << error << "\n" << renderUsage() << presetUsage();
        return 2;
    }
    if (options.help) {
        out << renderUsage() << presetUsage();
        return 0;
    }
    if (presetOptions.listPresets) {
        listPresets(out);
        return 0;
    }
    if (!options.demoInput.empty())
        return writeAudioFile(options.demoInput, makeDemoSignal(), error) ? 0 : fail(err, error);

    // Everything the user typed is checked before anything is loaded or written.
    std::vector<std::pair<uint32_t, double>> changes;
    for (const auto& [name, valueText] : options.sets) {
        uint32_t id = 0;
        double value = 0.0;
        if (!lookUpParameter(name, valueText, id, value, error)) return fail(err, error);
        changes.emplace_back(id, value);
    }
    QelPresetProgram program{};
    if (!presetOptions.preset.empty() && !findPreset(presetOptions.preset, program, error)) return fail(err, error);
    if (!presetOptions.presetFile.empty() && !readPresetFileProgram(presetOptions.presetFile, program, error))
        return fail(err, error);
    if (!isWritableAudioName(options.output))
        return fail(err, "cannot write " + options.output + ": name it .wav, .flac or .aiff");
    AudioData input;
    if (!readAudioFile(options.input, input, error)) return fail(err, error);
    if (input.channels > 2)
        return fail(err, options.input + " has " + std::to_string(input.channels) + " channels; 1 or 2 are supported");

    auto module = Host::PluginModule::load(options.bundle.empty() ? VT_DEFAULT_BUNDLE : options.bundle, error);
    if (!module) return fail(err, error);
    auto host = Host::ProcessorHost::create(*module, error);
    if (!host) return fail(err, error);
    if (host->initialize() != kResultOk) return fail(err, "the processor did not initialise");
    // A mono or stereo main input, no side chain, a stereo output: the delay's echoes are stereo.
    SpeakerArrangement ins[] = {input.channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo, SpeakerArr::kEmpty};
    SpeakerArrangement outs[] = {SpeakerArr::kStereo};
    if (host->processor()->setBusArrangements(ins, 2, outs, 1) != kResultOk)
        return fail(err, "the processor refused the bus layout");
    const int32 sampleSize = options.use64Bit ? kSample64 : kSample32;
    if (host->setup(input.sampleRate, options.blockSize, sampleSize) != kResultOk)
        return fail(err, std::string("the processor refused ") + (options.use64Bit ? "64" : "32") + "-bit processing at " +
                             std::to_string(input.sampleRate) + " Hz");
    host->prepareBuses();
    host->start();
    // A preset goes through the plug-in's own controller, as a host would load it; --set values come
    // after it in the same queues, so they win.
    if (presetOptions.any() &&
        !applyPresetThroughController(*module, host->component(), host->getState(), program, host->inputChanges(), error))
        return fail(err, error);
    for (const auto& [id, value] : changes) host->inputChanges().add(id, value);

    AudioData output;
    output.channels = 2;
    output.sampleRate = input.sampleRate;
    const long long total = input.frames() + static_cast<long long>(options.tailSeconds * input.sampleRate);
    output.samples.assign(static_cast<std::size_t>(total) * 2, 0.0);
    ProgressBar bar(err, total, terminal && !options.quiet && total > kProgressSeconds * input.sampleRate);
    if (options.use64Bit)
        renderBlocks<double>(*host, input, output, options.blockSize, bar);
    else
        renderBlocks<float>(*host, input, output, options.blockSize, bar);
    bar.finish();
    host->stop();

    if (!writeAudioFile(options.output, output, error)) return fail(err, error);
    return 0;
}

}  // namespace Kelvorn::Render
