// Reading and atomically writing audio files with libsndfile.
#include "tools/render/AudioFile.h"

#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Kelvorn::Render {

bool readAudioFile(const std::string& path, AudioData& audio, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = "cannot read " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
        sf_close(file);
        error = "cannot read " + path + ": no audio in it";
        return false;
    }
    audio.channels = info.channels;
    audio.sampleRate = info.samplerate;
    audio.samples.assign(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels), 0.0);
    const sf_count_t got = sf_readf_double(file, audio.samples.data(), info.frames);
    sf_close(file);
    if (got != info.frames) {
        error = "cannot read " + path + ": the file ends early";
        return false;
    }
    return true;
}

static int majorFormatFor(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return 0;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "wav") return SF_FORMAT_WAV;
    if (ext == "flac") return SF_FORMAT_FLAC;
    if (ext == "aif" || ext == "aiff") return SF_FORMAT_AIFF;
    return 0;
}

bool isWritableAudioName(const std::string& path) { return majorFormatFor(path) != 0; }

bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error) {
    const int major = majorFormatFor(path);
    if (major == 0) {
        error = "cannot write " + path + ": name it .wav, .flac or .aiff";
        return false;
    }
    SF_INFO info{};
    info.channels = audio.channels;
    info.samplerate = audio.sampleRate;
    info.format = major | SF_FORMAT_PCM_24;
    if (!sf_format_check(&info)) {
        error = "cannot write " + path + ": unsupported channel count or sample rate";
        return false;
    }
    std::string temporary = path + ".partial-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write " + path + ": cannot create a file beside it";
        return false;
    }
    // mkstemp makes the file private; give it the permissions a newly created file normally gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!file) {
        close(fd);
        std::remove(temporary.c_str());
        error = "cannot write " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const sf_count_t wrote = sf_writef_double(file, audio.samples.data(), audio.frames());
    const int closed = sf_close(file);
    if (wrote != audio.frames() || closed != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path + ": the disk refused the data";
        return false;
    }
    return true;
}

}  // namespace Kelvorn::Render
