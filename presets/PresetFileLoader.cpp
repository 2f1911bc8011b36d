// The preset file loader: reads a *.qel file (current or predecessor format) into a program.
#include "presets/PresetFileLoader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "presets/ChunkRecordWalker.h"
#include "presets/LegacyPresetImport.h"
#include "presets/PresetRecordParsers.h"

QelPresetFileLoader gPresetFileLoader = nullptr;

namespace {

constexpr std::size_t kMinPresetFileBytes = 5;

// Reads up to kMaxPresetFileBytes of a regular file. Opened non-blocking so that a FIFO placed
// where a preset should be cannot hang the UI thread; it is refused as not regular anyway.
bool readFileBytes(const char* path, std::vector<uint8_t>* bytes)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        const auto fileSize = static_cast<std::size_t>(info.st_size);
        bytes->resize(fileSize < kMaxPresetFileBytes ? fileSize : kMaxPresetFileBytes);
        std::size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break; // a file that shrank while read: keep what arrived
            got += static_cast<std::size_t>(n);
        }
        bytes->resize(got);
    }
    ::close(fd);
    return ok;
}

} // namespace

void loadPresetFileBytes(const uint8_t* bytes, std::size_t size, QelPresetProgram* program)
{
    if (bytes == nullptr || program == nullptr || size < kMinPresetFileBytes)
        return;
    QelChunkHeader header{}; // a file shorter than the header leaves the rest zero
    std::memcpy(&header, bytes, size < kChunkHeaderSize ? size : kChunkHeaderSize);
    const QelChunkMagic magic = identifyChunkMagic(bytes);
    if (magic == QelChunkMagic::kNone)
        return;
    const bool swapped = magic == QelChunkMagic::kCurrentSwapped || magic == QelChunkMagic::kLegacySwapped;
    if (swapped)
        swapChunkHeader(&header);
    // A header without records still goes to its reader (the legacy import sets its defaults).
    const bool hasRecords = size > kChunkHeaderSize;
    const uint8_t* records = hasRecords ? bytes + kChunkHeaderSize : nullptr;
    const std::size_t recordBytes = hasRecords ? chunkRecordBytes(header, size - kChunkHeaderSize) : 0;
    const bool legacy = magic == QelChunkMagic::kLegacy || magic == QelChunkMagic::kLegacySwapped;
    if (legacy && isLegacyPresetHeader(header))
        parseLegacyPreset(records, recordBytes, &header, swapped, program);
    else
        parsePresetFileRecords(records, recordBytes, &header, swapped, program);
}

void loadLegacyPresetFile(const char* path, int /*ignored*/, QelPresetProgram* program)
{
    if (path == nullptr || program == nullptr)
        return;
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, &bytes))
        return;
    loadPresetFileBytes(bytes.data(), bytes.size(), program);
}

void readPresetFileFrom(const char* folder, const char* name, const char* subFolder, QelPresetProgram* program)
{
    if (gPresetFileLoader == nullptr || folder == nullptr || name == nullptr)
        return;
    std::string path = folder;
    path += '/';
    if (subFolder != nullptr) {
        path += subFolder;
        path += '/';
    }
    path += name;
    path += ".qel";
    gPresetFileLoader(path.c_str(), 0, program);
}
