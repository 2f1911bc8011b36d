// Desktop opener on posix_spawnp: an argument list, no shell, every child reaped.
#include "platform/os/DesktopOpener.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Kelvorn {

namespace {

bool exitedCleanly(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Launchers still running when openWithDesktop returned. No thread waits for them: a thread could
// outlive the plug-in library it runs in. They are reaped by later calls and when the library unloads.
struct LingeringLaunchers {
    std::vector<pid_t> pids;

    void reapFinished()
    {
        for (size_t i = 0; i < pids.size();) {
            int status = 0;
            const pid_t r = waitpid(pids[i], &status, WNOHANG);
            if (r == pids[i] || (r < 0 && errno == ECHILD))
                pids.erase(pids.begin() + long(i));
            else
                ++i;
        }
    }
    ~LingeringLaunchers() { reapFinished(); }
};

LingeringLaunchers& lingering()
{
    static LingeringLaunchers launchers;
    return launchers;
}

void sleepMs(int ms)
{
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

} // namespace

bool openWithDesktop(const std::string& target, const std::string& launcher, int waitMs)
{
    lingering().reapFinished();
    if (target.empty() || launcher.empty())
        return false;

    // A target beginning with '-' would be read as an option by the launcher.
    const std::string safeTarget = target[0] == '-' ? "./" + target : target;
    std::string arg0 = launcher;
    std::string arg1 = safeTarget;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};

    pid_t pid = 0;
    if (posix_spawnp(&pid, launcher.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;

    // Poll in 10 ms steps so that a quick launcher answers at once and a lingering one cannot hang the UI.
    for (int waited = 0;; waited += 10) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return exitedCleanly(status);
        if (done < 0 && errno != EINTR)
            return false;
        if (waited >= waitMs)
            break;
        sleepMs(10);
    }

    lingering().pids.push_back(pid);
    return true;
}

} // namespace Kelvorn
