// Private Xvfb server for the X11 tests, and the tests' control connection to it.
#include "tests/support/XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Handed to posix_spawn so the server runs with the test's own environment.
extern char** environ;

namespace Kelvorn::guikit::test {

namespace {

bool exists(const std::string& path)
{
    struct stat info {};
    // Success means anything is at the path, whether a file, a socket or a folder.
    return stat(path.c_str(), &info) == 0;
}

// The server writes its process id into the display's lock file: a server that answers but is not ours
// (another test took the same number a moment earlier) must not be used.
bool ownsDisplay(int number, pid_t pid)
{
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long owner = -1;
    // A missing lock file, or one that does not start with a number, fails the extraction and
    // gives false.
    return static_cast<bool>(lock >> owner) && owner == static_cast<long>(pid);
}

} // namespace

std::string XvfbServer::findProgram()
{
    const char* path = std::getenv("PATH");
    // Folders are tried in PATH order and the first executable Xvfb wins; without PATH, /usr/bin
    // then /bin are searched, and empty entries are skipped.
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/Xvfb").c_str(), X_OK) == 0)
            return folder + "/Xvfb";
    return {};
}

bool XvfbServer::start(const std::string& program)
{
    for (int number = 90; number <= 99; ++number) {
        const std::string display = ":" + std::to_string(number);
        // A number whose lock file or socket already exists is passed over without spawning, but
        // this is only a hint: another process can take the number after the check, which the lock
        // owner test and waitpid below catch.
        if (exists("/tmp/.X" + std::to_string(number) + "-lock") || exists("/tmp/.X11-unix/X" + std::to_string(number)))
            continue;
        std::string screen = "800x600x24";
        // -noreset: the server would otherwise reset, refusing connections, each time its last client leaves.
        const char* args[] = {program.c_str(), display.c_str(), "-screen",  "0",    screen.c_str(),
                              "-nolisten",     "tcp",           "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output and error go to /dev/null so the server's messages stay out of the test
        // output.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = -1;
        const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(args), environ);
        posix_spawn_file_actions_destroy(&actions);
        // A spawn failure ends the search at once, since the program itself cannot run and the
        // next number would fail the same way.
        if (failed != 0)
            return false;
        // Stored before the wait so that stop() can kill this child if it never answers.
        pid = child;
        name = display;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Display* probe = XOpenDisplay(name.c_str())) {
                XCloseDisplay(probe);
                if (ownsDisplay(number, pid))
                    return true;
            }
            int status = 0;
            // WNOHANG keeps the poll from blocking; a child that already exited has been reaped
            // here, so pid is cleared and the stop() below does nothing for it.
            if (waitpid(pid, &status, WNOHANG) == pid) { // lost a race for this number: try the next
                pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // After the ten-second deadline this kills and reaps the silent child; either way the loop
        // moves on to the next number.
        stop();
    }
    return false;
}

void XvfbServer::stop()
{
    // Makes stop() on a server never started, or already stopped, do nothing, which the destructor
    // relies on.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    // Blocks until the child is reaped, so no zombie stays behind.
    waitpid(pid, &status, 0);
    pid = -1;
}

XvfbDisplay::~XvfbDisplay()
{
    if (connection != nullptr)
        XCloseDisplay(connection);
}

bool XvfbDisplay::start(std::string& failure)
{
    const std::string program = XvfbServer::findProgram();
    if (program.empty() || !server.start(program)) {
        failure = "Xvfb did not start";
        return false;
    }
    // A connection separate from the probe in start(), which was already closed; the destructor
    // closes this one.
    connection = XOpenDisplay(server.displayName().c_str());
    if (connection == nullptr) {
        failure = "no connection to " + server.displayName();
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    // A connection without XTest cannot send input; it stays open and is closed by the destructor.
    if (!XTestQueryExtension(connection, &event, &error, &major, &minor)) {
        failure = "the server has no XTest extension";
        return false;
    }
    return true;
}

} // namespace Kelvorn::guikit::test
