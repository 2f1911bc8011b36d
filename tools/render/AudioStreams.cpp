// Reading audio in blocks, and writing it beside its target before an atomic rename.
#include "tools/render/AudioStreams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Kelvorn::Render {

namespace {

constexpr int kFlacMaxSampleRate = 655350; // the largest rate a FLAC stream header can carry
constexpr int kMaxLinksFollowed = 40;

// The text after the last dot is lowercased, so "Take.WAV" gives WAV. A missing dot or an unknown
// extension gives 0, which every caller treats as not writable.
int majorFormatFor(const std::string& path)
{
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return 0;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "wav")
        return SF_FORMAT_WAV;
    if (ext == "flac")
        return SF_FORMAT_FLAC;
    if (ext == "aif" || ext == "aiff")
        return SF_FORMAT_AIFF;
    return 0;
}

// "a/b.wav" gives "a", "/b.wav" gives "/", and "b.wav" gives ".".
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

AudioReader::~AudioReader()
{
    if (file)
        sf_close(file);
}

bool AudioReader::open(const std::string& path, std::string& error)
{
    // On success info holds the channels, rate and claimed length that channels(), sampleRate()
    // and claimedFrames() return.
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = "cannot read " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
        error = "cannot read " + path + ": no audio in it";
        return false;
    }
    // The library reports a cut data chunk only in its log, as "data : <header's size> (should be <size>)".
    std::vector<char> log(16384, '\0');
    // One byte less than the buffer is requested, so the zero-filled vector keeps a terminator for
    // the line scan.
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size() - 1));
    for (const char* line = log.data(); *line != '\0';) {
        const char* end = std::strchr(line, '\n');
        const std::string text(line, end ? static_cast<std::size_t>(end - line) : std::strlen(line));
        // A line counts only when it starts with "data" or "SSND" and contains "(should be". Other
        // log lines leave headerTooLong false.
        if ((text.rfind("data", 0) == 0 || text.rfind("SSND", 0) == 0) && text.find("(should be") != std::string::npos)
            headerTooLong = true;
        if (!end)
            break;
        line = end + 1;
    }
    return true;
}

long long AudioReader::read(double* interleaved, long long frames)
{
    if (!file || frames <= 0)
        return 0;
    // A short read marks the end. Negative results count as 0 frames, both in framesRead and in
    // what is returned.
    const sf_count_t got = sf_readf_double(file, interleaved, frames);
    if (got < frames)
        ended = true;
    framesRead += got > 0 ? got : 0;
    return got > 0 ? got : 0;
}

std::string resolveLinkTarget(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links < kMaxLinksFollowed; ++links) {
        struct stat st {};
        // A path that does not exist ends the walk. That is how a link to a file not yet created
        // yields the target's name.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::vector<char> text(static_cast<std::size_t>(PATH_MAX) + 1);
        // readlink does not add a terminator, so the link text is built from its returned length
        // n.
        const ssize_t n = ::readlink(current.c_str(), text.data(), text.size() - 1);
        if (n <= 0)
            return current;
        const std::string link(text.data(), static_cast<std::size_t>(n));
        // A relative link is resolved against the folder of the link itself, not the current
        // directory.
        current = link[0] == '/' ? link : folderOf(current) + "/" + link;
    }
    return current;
}

bool isWritableAudioName(const std::string& path)
{
    return majorFormatFor(path) != 0;
}

AudioWriter::~AudioWriter()
{
    // An output that was never committed is closed and its temporary file removed.
    discard();
}

void AudioWriter::discard()
{
    if (file)
        sf_close(file);
    file = nullptr;
    if (!temporary.empty())
        std::remove(temporary.c_str());
    // Clearing the name is why a committed file, whose name is cleared in commit, is never removed
    // here.
    temporary.clear();
}

bool AudioWriter::open(const std::string& outputPath, int channels, int sampleRate, std::string& error)
{
    path = outputPath;
    const int major = majorFormatFor(path);
    if (major == 0) {
        error = "cannot write " + path + ": name it .wav, .flac or .aiff";
        return false;
    }
    // All checks come before the temporary file is made, so a refusal leaves nothing on disk.
    if (major == SF_FORMAT_FLAC && sampleRate > kFlacMaxSampleRate) {
        error = "cannot write " + path + ": FLAC holds at most " + std::to_string(kFlacMaxSampleRate) + " Hz, not " +
                std::to_string(sampleRate) + " Hz; name it .wav or .aiff";
        return false;
    }
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = major | SF_FORMAT_PCM_24;
    if (!sf_format_check(&info)) {
        error = "cannot write " + path + ": unsupported channel count or sample rate";
        return false;
    }
    target = resolveLinkTarget(path);
    // A short hidden name beside the target: the target's own name may already be as long as the
    // file system allows, so nothing may be appended to it.
    temporary = folderOf(target) + "/.vt-render-XXXXXX";
    // mkstemp replaces the Xs in the string's own buffer, so temporary then holds the created
    // name.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        temporary.clear();
        error = "cannot write " + path + ": cannot create a file beside it (" + std::strerror(errno) + ")";
        return false;
    }
    // mkstemp makes the file private: a replaced file keeps its permissions, a new one gets those
    // a newly created file normally gets.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        fchmod(fd, existing.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and at once restored.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    // With SF_TRUE the library closes fd along with the SNDFILE. Only on failure is fd closed
    // here.
    file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!file) {
        close(fd);
        discard();
        error = "cannot write " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    // Samples outside -1 to 1 are clipped rather than wrapped when converted to 24-bit.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

bool AudioWriter::write(const double* interleaved, long long frames)
{
    if (!file || failed)
        return false;
    // After one failed block, later writes are skipped and commit reports the failure.
    if (frames > 0 && sf_writef_double(file, interleaved, frames) != frames)
        failed = true;
    return !failed;
}

bool AudioWriter::commit(std::string& error)
{
    if (!file) {
        error = "cannot write " + path + ": it was never opened";
        return false;
    }
    // Closing finishes the header. The rename stays inside the target's folder, and it replaces
    // the resolved target, so a link pointing at it is kept.
    const int closed = sf_close(file);
    file = nullptr;
    if (failed || closed != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        discard();
        error = "cannot write " + path + ": the disk refused the data";
        return false;
    }
    temporary.clear();
    return true;
}

} // namespace Kelvorn::Render
