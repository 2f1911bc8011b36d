// Whole audio files in memory through libsndfile; outputs appear complete or not at all.
#pragma once

#include <string>
#include <vector>

namespace Kelvorn::Render {

struct AudioData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<double> samples;  // interleaved
    long long frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

// False and a reason when the file cannot be read as audio.
bool readAudioFile(const std::string& path, AudioData& audio, std::string& error);

// True when `path` names a format writeAudioFile knows (.wav, .flac, .aif, .aiff).
bool isWritableAudioName(const std::string& path);

// Writes 24-bit PCM in the format the extension names (.wav, .flac, .aif, .aiff) to a temporary file
// beside `path`, then renames it over `path`: a failure leaves any earlier file at `path` untouched.
bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error);

}  // namespace Kelvorn::Render
