// Desktop opener and user messages: argument passing without a shell, failures reported, message fallback.
#include "platform/os/DesktopOpener.h"
#include "platform/os/UserMessage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Kelvorn;

namespace {

// Checks that openWithDesktop starts a launcher directly with the target as a single argument, and
// reports launchers that fail or cannot be found. It also checks that the call returns while the
// launcher is still running, and that the launcher is reaped later. User messages must go to an
// installed sink, or else to standard error. A recording launcher script writes the arguments it
// receives into a file. zombieChildren scans /proc for exited, unreaped children of this process.
struct TempDir {
    fs::path path;
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "vt-shell-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why the pattern is passed as a writable
        // buffer.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

// A launcher that writes each argument on its own line, so the test sees exactly what it received.
fs::path writeRecordingLauncher(const fs::path& dir)
{
    const fs::path script = dir / "record-open";
    // The args file is written once after the loop, so it holds exactly the arguments of one run,
    // one per line.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                          << (dir / "args").string() << "\"\n";
    chmod(script.c_str(), 0755);
    return script;
}

std::string readAll(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(DesktopOpener, PassesTheTargetAsOneArgumentWithoutAShell)
{
    TempDir dir;
    const fs::path launcher = writeRecordingLauncher(dir.path);
    // A shell parsing this name would run the touch and the id substitutions.
    const std::string hostile = (dir.path / "User Presets; touch pwned $(id) `id`").string();

    EXPECT_TRUE(openWithDesktop(hostile, launcher.string()));
    // A single line equal to the whole path shows it arrived as one argument.
    EXPECT_EQ(readAll(dir.path / "args"), hostile + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir.path / "pwned"));
}

TEST(DesktopOpener, ReportsLauncherFailures)
{
    // true and false are found through PATH, and their exit status decides the result; an unknown
    // program or an empty target gives false.
    EXPECT_TRUE(openWithDesktop("/tmp", "true"));
    EXPECT_FALSE(openWithDesktop("/tmp", "false"));
    EXPECT_FALSE(openWithDesktop("/tmp", "vt-no-such-launcher-anywhere"));
    EXPECT_FALSE(openWithDesktop("", "true"));
}

// Children of this process that have exited but were never waited for.
int zombieChildren()
{
    int zombies = 0;
    for (const auto& item : fs::directory_iterator("/proc")) {
        std::ifstream stat(item.path() / "stat");
        std::string line;
        // The command name in stat sits in parentheses and may itself contain ')' or spaces, so
        // parsing starts after the last ')'.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // Adding 2 skips the ')' and the space after it, leaving the state letter and the parent
        // pid as the first fields.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        zombies += (state == 'Z' && parent == getpid());
    }
    return zombies;
}

TEST(DesktopOpener, ALingeringLauncherDoesNotBlockAndIsReapedLater)
{
    TempDir dir;
    const fs::path script = dir.path / "linger";
    std::ofstream(script) << "#!/bin/sh\nsleep 0.2\n";
    chmod(script.c_str(), 0755);
    EXPECT_TRUE(openWithDesktop("/tmp", script.string(), 20));
    // After 600 ms the 0.2 s script has exited; the following call must leave no unreaped child
    // behind.
    usleep(600 * 1000);
    EXPECT_TRUE(openWithDesktop("/tmp", "true"));
    EXPECT_EQ(zombieChildren(), 0);
}

namespace {
struct RecordingSink : UserMessageSink {
    std::string caption, text;
    void showMessage(const std::string& c, const std::string& t) override
    {
        caption = c;
        text = t;
    }
};
} // namespace

TEST(UserMessage, GoesToTheInstalledSinkElseToStandardError)
{
    RecordingSink sink;
    setUserMessageSink(&sink);
    showUserMessage("/home/u/presets", "Could not open user's preset folder");
    EXPECT_EQ(sink.caption, "/home/u/presets");
    EXPECT_EQ(sink.text, "Could not open user's preset folder");

    // Without a sink the message goes to standard error as caption, colon, space, text and
    // newline.
    setUserMessageSink(nullptr);
    testing::internal::CaptureStderr();
    showUserMessage("caption", "text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "caption: text\n");
}
