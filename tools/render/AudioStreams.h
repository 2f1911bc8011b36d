// Audio files read and written block by block through libsndfile, so a render holds only one block.
#pragma once

#include <sndfile.h>

#include <string>

namespace Kelvorn::Render {

// An input file opened for reading in blocks; the header's length is only a claim.
class AudioReader {
public:
    AudioReader() = default;
    ~AudioReader();
    AudioReader(const AudioReader&) = delete;
    AudioReader& operator=(const AudioReader&) = delete;

    // False and a reason when the file cannot be read as audio.
    bool open(const std::string& path, std::string& error);
    int channels() const { return info.channels; }
    int sampleRate() const { return info.samplerate; }
    // The length the header announces (the file may hold less).
    long long claimedFrames() const { return info.frames; }
    // Reads up to `frames` interleaved frames; fewer (0 at the end) when the file holds no more.
    long long read(double* interleaved, long long frames);
    // True when the file holds less audio than its header announces: a WAV or AIFF whose data
    // chunk is cut (the library then shortens the length it reports), or any file that ended
    // before its announced length while it was read.
    bool cutShort() const { return headerTooLong || (ended && framesRead < info.frames); }

private:
    SNDFILE* file = nullptr;
    SF_INFO info{};
    long long framesRead = 0;
    bool ended = false;
    bool headerTooLong = false;
};

// An output written to a hidden temporary file beside its target and renamed over it only when
// committed, so a failed render leaves any earlier file untouched. A symbolic link is followed to
// the file it names (the link stays); a replaced file keeps its permissions.
class AudioWriter {
public:
    AudioWriter() = default;
    ~AudioWriter();
    AudioWriter(const AudioWriter&) = delete;
    AudioWriter& operator=(const AudioWriter&) = delete;

    // Checks the name (.wav, .flac, .aif, .aiff), that the format can hold the rate and channels,
    // and creates the temporary file; false and a reason otherwise, with nothing created.
    bool open(const std::string& path, int channels, int sampleRate, std::string& error);
    bool write(const double* interleaved, long long frames);
    // Finishes the file and moves it over the target; false and a reason when any step failed.
    bool commit(std::string& error);

private:
    void discard();

    std::string path;
    std::string target;
    std::string temporary;
    SNDFILE* file = nullptr;
    bool failed = false;
};

// The file a path finally names, following symbolic links (also one to a file not there yet);
// the path itself when it is no link. Gives up after 40 links, as the system does.
std::string resolveLinkTarget(const std::string& path);
// True when `path` names a format AudioWriter knows (.wav, .flac, .aif, .aiff).
bool isWritableAudioName(const std::string& path);

} // namespace Kelvorn::Render
