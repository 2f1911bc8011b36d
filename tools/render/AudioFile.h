// Whole audio files in memory (short demo and test signals); outputs appear complete or not at all.
#pragma once

#include <string>
#include <vector>

#include "tools/render/AudioStreams.h"

namespace Kelvorn::Render {

struct AudioData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<double> samples; // interleaved
    long long frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

// False and a reason when the file cannot be read as audio or holds less than its header claims.
// Memory grows with what the file really holds, never with what its header claims.
bool readAudioFile(const std::string& path, AudioData& audio, std::string& error);

// Writes 24-bit PCM in the format the extension names through AudioWriter.
bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error);

} // namespace Kelvorn::Render
