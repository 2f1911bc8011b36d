// Whole audio files read and written through the block streams.
#include "tools/render/AudioFile.h"

namespace Kelvorn::Render {

// Frames are read in 4096-frame blocks, and only the frames each read returned are appended, so
// memory follows the real content. channels and sampleRate are set even when reading fails.
bool readAudioFile(const std::string& path, AudioData& audio, std::string& error)
{
    AudioReader reader;
    if (!reader.open(path, error))
        return false;
    audio.channels = reader.channels();
    audio.sampleRate = reader.sampleRate();
    audio.samples.clear();
    constexpr long long kBlock = 4096;
    std::vector<double> block(static_cast<std::size_t>(kBlock * audio.channels));
    for (long long got; (got = reader.read(block.data(), kBlock)) > 0;)
        audio.samples.insert(audio.samples.end(), block.begin(), block.begin() + got * audio.channels);
    // A file holding fewer frames than its header claims is reported as a failure, with the frames
    // read left in audio.
    if (audio.frames() != reader.claimedFrames()) {
        error = "cannot read " + path + ": the file ends early";
        return false;
    }
    return true;
}

// All frames go in one write. A failed write sets the writer's failure flag, so commit reports it
// and removes the temporary file.
bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error)
{
    AudioWriter writer;
    if (!writer.open(path, audio.channels, audio.sampleRate, error))
        return false;
    writer.write(audio.samples.data(), audio.frames());
    return writer.commit(error);
}

} // namespace Kelvorn::Render
