// User preset folder on Linux: path under the home folder, level-by-level creation, safe file names,
// atomic file replacement and opening the folder with xdg-open.
#include "presets/QelUserPresetFolder.h"

#include "platform/os/DesktopOpener.h"
#include "platform/os/UserMessage.h"
#include "presets/QelPresetTree.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kUserPresetLevels[] = {"Documents", "Kelvorn", "User Presets", "Vantor Tavine"};

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

void stripTrailingSlashes(std::string& path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
}

bool writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

std::string makeUserPresetFolderPath()
{
    std::string path = homeFolder();
    if (path.empty())
        return {};
    stripTrailingSlashes(path);
    for (const char* level : kUserPresetLevels) {
        if (path != "/")
            path += '/';
        path += level;
    }
    return path;
}

bool createPresetFolder(const std::string& path)
{
    if (path.empty())
        return false;
    // Only the levels below the home folder are ours to create.
    std::string home = homeFolder();
    stripTrailingSlashes(home);
    size_t from = (!home.empty() && path.compare(0, home.size(), home) == 0) ? home.size() : 0;
    while (from != std::string::npos) {
        from = path.find('/', from + 1);
        const std::string level = path.substr(0, from);
        if (!level.empty())
            ::mkdir(level.c_str(), 0777);
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void setPresetExtension(std::string& name)
{
    static const std::string ext = ".qel";
    while (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        name.resize(name.size() - ext.size());
    name += ext;
}

std::string makePresetFileName(const char* presetName)
{
    std::string name;
    for (const char* p = presetName ? presetName : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        name += (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) ? '_' : char(c);
    }
    // Leading dots would hide the file from the scan, and "." or ".." would name a folder.
    const size_t firstVisible = name.find_first_not_of(". ");
    name = firstVisible == std::string::npos ? std::string() : name.substr(firstVisible);
    if (name.empty())
        name = "preset";
    // Far below the 255-byte limit of a file name, extension included.
    if (name.size() > 200)
        name.resize(200);
    setPresetExtension(name);
    return name;
}

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    // Hidden and not ending in ".qel", so a scan that runs meanwhile never lists it.
    std::string temp = (folder == "/" ? "" : folder) + "/.vantor-save-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // A replaced file keeps its permissions; a new one is readable by all, writable by its owner.
    struct stat target {};
    const mode_t mode = ::stat(path.c_str(), &target) == 0 ? (target.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

bool openUserPresetFolder()
{
    if (!gUserPresetFolder.empty() && Kelvorn::openWithDesktop(gUserPresetFolder))
        return true;
    Kelvorn::showUserMessage(gUserPresetFolder, "Could not open user's preset folder");
    return false;
}
