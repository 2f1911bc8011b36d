// Settings store kept in one text file per folder, replaced atomically under an advisory lock.
#include "platform/os/FileSettingsStore.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Kelvorn {
namespace {

constexpr std::string_view kHeaderLine = "Kelvorn Tavine settings 1";
// Far above what the product stores (a 1425-byte clipboard chunk, a path, a few floats); a larger
// file is not ours and reads as garbled instead of becoming a huge allocation.
constexpr std::size_t kMaxStoreBytes = 1 << 20;
constexpr char kHexDigits[] = "0123456789abcdef";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Closes a descriptor on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close (the last chance for a deferred write error) worked.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads at most kMaxStoreBytes + 1 bytes, so that an oversized file is recognised without reading it all.
std::optional<std::string> readFileText(const std::filesystem::path& file)
{
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    std::string text;
    char buffer[4096];
    while (text.size() <= kMaxStoreBytes) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Holds an exclusive flock on the folder's lock file, taken by polling until the timeout.
class StoreLock {
public:
    StoreLock(const std::filesystem::path& lockFile, std::chrono::milliseconds timeout)
        : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (!fd_.valid())
            return;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (std::chrono::steady_clock::now() >= deadline)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~StoreLock()
    {
        if (locked_)
            ::flock(fd_.get(), LOCK_UN);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool locked() const { return locked_; }

private:
    FileDescriptor fd_;
    bool locked_ = false;
};

} // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path folder, std::chrono::milliseconds lockTimeout)
    : folder_(std::move(folder)), lockTimeout_(lockTimeout)
{}

std::filesystem::path FileSettingsStore::storeFile() const
{
    return folder_ / "settings";
}

bool FileSettingsStore::isValidName(const std::string& name)
{
    return !name.empty() && name.find_first_of("\t\n\r") == std::string::npos;
}

std::string FileSettingsStore::formatStore(const ValueMap& values)
{
    std::string text(kHeaderLine);
    text += '\n';
    for (const auto& [name, bytes] : values) {
        text += name;
        text += '\t';
        for (std::uint8_t b : bytes) {
            text += kHexDigits[b >> 4];
            text += kHexDigits[b & 15];
        }
        text += '\n';
    }
    return text;
}

std::optional<FileSettingsStore::ValueMap> FileSettingsStore::parseStore(std::string_view text)
{
    if (text.size() > kMaxStoreBytes)
        return std::nullopt;
    const std::size_t headerEnd = text.find('\n');
    if (headerEnd == std::string_view::npos || text.substr(0, headerEnd) != kHeaderLine)
        return std::nullopt;
    text.remove_prefix(headerEnd + 1);

    ValueMap values;
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        // Every line we write ends with a line feed; a cut line means the file is not ours.
        if (lineEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd + 1);

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0)
            return std::nullopt;
        const std::string_view hex = line.substr(tab + 1);
        if (hex.size() % 2 != 0)
            return std::nullopt;
        std::vector<std::uint8_t> bytes(hex.size() / 2);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int hi = hexValue(hex[2 * i]);
            const int lo = hexValue(hex[2 * i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        std::string name(line.substr(0, tab));
        if (!isValidName(name))
            return std::nullopt;
        values[std::move(name)] = std::move(bytes);
    }
    return values;
}

FileSettingsStore::ValueMap FileSettingsStore::readAll() const
{
    const std::optional<std::string> text = readFileText(storeFile());
    if (!text)
        return {};
    std::optional<ValueMap> values = parseStore(*text);
    return values ? std::move(*values) : ValueMap{};
}

std::optional<std::vector<std::uint8_t>> FileSettingsStore::readValue(const std::string& name) const
{
    ValueMap values = readAll();
    const auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return std::move(it->second);
}

bool FileSettingsStore::writeValue(const std::string& name, std::span<const std::uint8_t> bytes)
{
    if (!isValidName(name) || folder_.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        return false;

    StoreLock lock(folder_ / "settings.lock", lockTimeout_);
    if (!lock.locked())
        return false;

    // Re-read under the lock so that values other writers stored since our last look survive.
    ValueMap values = readAll();
    values[name].assign(bytes.begin(), bytes.end());
    const std::string text = formatStore(values);
    if (text.size() > kMaxStoreBytes)
        return false;

    const std::filesystem::path target = storeFile();
    const std::filesystem::path temporary = folder_ / ("settings.tmp-" + std::to_string(::getpid()));
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid())
        return false;
    const bool written = writeAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    const bool closed = fd.close();
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; the new store is already in place if this fails.
    FileDescriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
    return true;
}

} // namespace Kelvorn
