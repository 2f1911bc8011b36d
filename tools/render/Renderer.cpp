// The renderer: reads the input, drives the processor block by block, writes the output atomically.
#include "tools/render/Renderer.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "pluginterfaces/vst/vstspeaker.h"
#include "tools/host/PluginModule.h"
#include "tools/host/ProcessorHost.h"
#include "tools/render/AudioFile.h"
#include "tools/render/AudioStreams.h"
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

constexpr double kProgressSeconds = 20.0; // shorter files finish before a bar would help

// The effect's delay times and filters hold from 44.1 to 384 kHz; at other rates it clamps the rate
// and every time would come out wrong.
constexpr int kLowestSampleRate = 44100;
constexpr int kHighestSampleRate = 384000;

bool checkSampleRate(const std::string& path, int rate, std::string& error)
{
    if (rate >= kLowestSampleRate && rate <= kHighestSampleRate)
        return true;
    error = path + " is at " + std::to_string(rate) +
            " Hz; the effect works at 44100 to 384000 Hz (44.1 to 384 kHz): "
            "convert the file to a rate in that range first";
    return false;
}

// True when both paths name one existing file (through links, hard links or other spellings).
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

int fail(std::ostream& err, const std::string& reason)
{
    err << "vt-render: " << reason << "\n";
    return 1;
}

template <typename Sample> Sample* bufferOf(Host::ProcessorHost& host, BusDirection dir, int32 channel)
{
    if constexpr (sizeof(Sample) == 8)
        return host.buffer64(dir, 0, channel);
    else
        return host.buffer32(dir, 0, channel);
}

// Input and output blocks of one render, interleaved; the host's buffers hold one block per channel.
struct BlockBuffers {
    std::vector<double> in;
    std::vector<double> out;
};

// Reads, processes and writes block by block: memory stays one block whatever the file's length.
// Returns the input frames read; after them come tailFrames of silence.
template <typename Sample>
long long renderBlocks(Host::ProcessorHost& host, AudioReader& reader, AudioWriter& writer, int block,
                       long long tailFrames, ProgressBar& bar, bool& written)
{
    const int channels = reader.channels();
    BlockBuffers buffers{std::vector<double>(static_cast<std::size_t>(block * channels)),
                         std::vector<double>(static_cast<std::size_t>(block * 2))};
    long long inputFrames = 0;
    long long tailDone = 0;
    bool inputEnded = false;
    written = true;
    while (tailDone < tailFrames || !inputEnded) {
        long long n = 0;
        if (!inputEnded) {
            n = reader.read(buffers.in.data(), block);
            inputEnded = n < block;
            inputFrames += n;
        }
        if (n < block && tailDone < tailFrames) {
            // The rest of this block is the tail's silence.
            const long long silent = std::min<long long>(block - n, tailFrames - tailDone);
            std::fill(buffers.in.begin() + n * channels, buffers.in.begin() + (n + silent) * channels, 0.0);
            n += silent;
            tailDone += silent;
        }
        if (n == 0)
            break;
        const auto frames = static_cast<int>(n);
        for (int c = 0; c < channels; ++c) {
            Sample* in = bufferOf<Sample>(host, Vst::kInput, c);
            for (int i = 0; i < frames; ++i)
                in[i] = Sample(buffers.in[static_cast<std::size_t>(i * channels + c)]);
        }
        host.process(frames);
        for (int c = 0; c < 2; ++c) {
            const Sample* out = bufferOf<Sample>(host, Vst::kOutput, c);
            for (int i = 0; i < frames; ++i)
                buffers.out[static_cast<std::size_t>(i * 2 + c)] = static_cast<double>(out[i]);
        }
        written = writer.write(buffers.out.data(), n);
        if (!written)
            break;
        bar.update(inputFrames + tailDone);
    }
    return inputFrames;
}

} // namespace

int runRenderer(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, bool terminal)
{
    std::vector<std::string> args = arguments;
    PresetOptions presetOptions;
    RenderOptions options;
    std::string error;
    if (!extractPresetOptions(args, presetOptions, error) || !parseRenderOptions(args, options, error)) {
        if (presetOptions.listPresets && error == "need an input and an output file") {
            listPresets(out, err);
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
        listPresets(out, err);
        return 0;
    }
    if (!options.demoInput.empty())
        return writeAudioFile(options.demoInput, makeDemoSignal(), error) ? 0 : fail(err, error);

    // Everything the user typed is checked before anything is loaded or written.
    std::vector<std::pair<uint32_t, double>> changes;
    for (const auto& [name, valueText] : options.sets) {
        uint32_t id = 0;
        double value = 0.0;
        if (!lookUpParameter(name, valueText, id, value, error))
            return fail(err, error);
        changes.emplace_back(id, value);
    }
    QelPresetProgram program{};
    if (!presetOptions.preset.empty() && !findPreset(presetOptions.preset, program, error))
        return fail(err, error);
    if (!presetOptions.presetFile.empty() && !readPresetFileProgram(presetOptions.presetFile, program, error))
        return fail(err, error);
    if (!isWritableAudioName(options.output))
        return fail(err, "cannot write " + options.output + ": name it .wav, .flac or .aiff");
    AudioReader input;
    if (!input.open(options.input, error))
        return fail(err, error);
    if (input.channels() > 2)
        return fail(err,
                    options.input + " has " + std::to_string(input.channels()) + " channels; 1 or 2 are supported");
    if (!checkSampleRate(options.input, input.sampleRate(), error))
        return fail(err, error);
    if (sameFile(options.input, options.output))
        return fail(err, "cannot write " + options.output + ": it is the input file; name another output");

    auto module = Host::PluginModule::load(options.bundle.empty() ? VT_DEFAULT_BUNDLE : options.bundle, error);
    if (!module)
        return fail(err, error);
    auto host = Host::ProcessorHost::create(*module, error);
    if (!host)
        return fail(err, error);
    if (host->initialize() != kResultOk)
        return fail(err, "the processor did not initialise");
    // A mono or stereo main input, no side chain, a stereo output: the delay's echoes are stereo.
    SpeakerArrangement ins[] = {input.channels() == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo, SpeakerArr::kEmpty};
    SpeakerArrangement outs[] = {SpeakerArr::kStereo};
    if (host->processor()->setBusArrangements(ins, 2, outs, 1) != kResultOk)
        return fail(err, "the processor refused the bus layout");
    const int32 sampleSize = options.use64Bit ? kSample64 : kSample32;
    if (host->setup(input.sampleRate(), options.blockSize, sampleSize) != kResultOk)
        return fail(err, std::string("the processor refused ") + (options.use64Bit ? "64" : "32") +
                             "-bit processing at " + std::to_string(input.sampleRate()) + " Hz");
    host->prepareBuses();
    host->start();
    // A preset goes through the plug-in's own controller, as a host would load it; --set values come
    // after it in the same queues, so they win.
    if (presetOptions.any() && !applyPresetThroughController(*module, host->component(), host->getState(), program,
                                                             host->inputChanges(), error))
        return fail(err, error);
    for (const auto& [id, value] : changes)
        host->inputChanges().add(id, value);

    // The output is created only now, after everything that could refuse the render.
    AudioWriter output;
    if (!output.open(options.output, 2, input.sampleRate(), error))
        return fail(err, error);
    const long long tailFrames = static_cast<long long>(options.tailSeconds * input.sampleRate());
    const long long claimed = input.claimedFrames();
    const long long total = claimed + tailFrames;
    ProgressBar bar(err, total, terminal && !options.quiet && total > kProgressSeconds * input.sampleRate());
    bool written = false;
    const long long read = options.use64Bit
                               ? renderBlocks<double>(*host, input, output, options.blockSize, tailFrames, bar, written)
                               : renderBlocks<float>(*host, input, output, options.blockSize, tailFrames, bar, written);
    bar.finish();
    host->stop();
    if (input.cutShort())
        err << "vt-render: warning: " << options.input << " is cut short: it holds less audio than its header "
            << "announces (" << read << " frames could be read); rendered what is there\n";
    if (!written)
        return fail(err, "cannot write " + options.output + ": the disk refused the data");
    if (!output.commit(error))
        return fail(err, error);
    return 0;
}

} // namespace Kelvorn::Render
