// Native file chooser on posix_spawn: zenity or kdialog, arguments as a list, the path read from a pipe.
#include "platform/os/FileChooser.h"

#include "platform/os/UserMessage.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kelvorn {

namespace {

// Longest answer read from the chooser; a path is far shorter.
constexpr size_t kMaxAnswer = 64 * 1024;

// Requires a regular file that this process may execute, so a directory with the right name is
// passed over.
bool isExecutable(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Splits PATH at colons and returns the first directory holding an executable name. Empty entries
// are skipped: "/a::/b" tries only /a and /b. When PATH is unset it falls back to "/usr/bin:/bin".
std::string findOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + name;
            if (isExecutable(candidate))
                return candidate;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

// Worked example: "/usr/bin/kdialog" gives "kdialog", so a full path still selects kdialog's
// argument style.
std::string baseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Runs argv (no shell), reads its standard output, waits for it; nothing when it fails or is cancelled.
std::optional<std::string> runAndRead(const std::vector<std::string>& command)
{
    // The child's standard output becomes the pipe's write end. Both original descriptors are
    // closed in the child.
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so args[0] must be a path, which findProgram supplies. The
    // command must not be empty.
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child exits;
    // otherwise the loop would wait forever.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof(buffer));
        // Past the limit, data is still read but dropped, so the child never blocks on a full
        // pipe. The answer can exceed the limit by less than one buffer.
        if (n > 0 && answer.size() < kMaxAnswer)
            answer.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    close(fds[0]);
    int status = 0;
    // Retries the wait when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt; // cancelled
    // Strips the trailing line feed (and any carriage return) the chooser prints after the path.
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
        answer.pop_back();
    // One file only: an answer of several lines is not one path.
    if (answer.empty() || answer.find('\n') != std::string::npos)
        return std::nullopt;
    return answer;
}

// Used whenever no other chooser is installed.
NativeFileChooser gNativeChooser;
FileChooser* gChooser = nullptr;

} // namespace

std::string NativeFileChooser::findProgram()
{
    if (std::string zenity = findOnPath("zenity"); !zenity.empty())
        return zenity;
    return findOnPath("kdialog");
}

std::vector<std::string> NativeFileChooser::commandFor(const FileChooserRequest& request, const std::string& program)
{
    // Adds a slash so that folder plus defaultName forms a path: "/home/x" and "a.qel" give
    // "/home/x/a.qel". An empty folder stays empty.
    const std::string folder =
        request.folder.empty() || request.folder.back() == '/' ? request.folder : request.folder + "/";
    // "qel" gives "*.qel"; no extension gives "*".
    const std::string pattern = request.extension.empty() ? "*" : "*." + request.extension;
    if (baseName(program) == "kdialog") {
        const std::string start = request.save ? folder + request.defaultName : folder;
        // kdialog takes the start path and the filter as positional arguments, e.g. "Preset
        // (*.qel)".
        return {program,   request.save ? "--getsavefilename" : "--getopenfilename",
                start,     request.description + " (" + pattern + ")",
                "--title", request.title};
    }
    std::vector<std::string> command{program, "--file-selection", "--title=" + request.title,
                                     "--filename=" + folder + (request.save ? request.defaultName : std::string()),
                                     "--file-filter=" + request.description + " | " + pattern};
    if (request.save) {
        command.emplace_back("--save");
        command.emplace_back("--confirm-overwrite");
    }
    return command;
}

std::optional<std::string> NativeFileChooser::choose(const FileChooserRequest& request)
{
    const std::string program = findProgram();
    if (program.empty()) {
        showUserMessage(kNoChooserCaption, kNoChooserText);
        return std::nullopt;
    }
    return runAndRead(commandFor(request, program));
}

void setFileChooser(FileChooser* chooser)
{
    gChooser = chooser;
}

FileChooser& getFileChooser()
{
    return gChooser != nullptr ? *gChooser : gNativeChooser;
}

bool copyChosenPath(const std::string& path, char* result, size_t capacity)
{
    // Needs room for the terminating zero: "abc" fits a capacity of 4 but not 3. A path holding a
    // zero byte is refused as well.
    if (result == nullptr || path.empty() || path.size() + 1 > capacity || path.find('\0') != std::string::npos)
        return false;
    std::memcpy(result, path.c_str(), path.size() + 1);
    return true;
}

} // namespace Kelvorn
