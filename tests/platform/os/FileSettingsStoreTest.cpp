// Tests of the file settings store: round trips, unreadable stores, failed writes, concurrent writers.
#include "platform/os/FileSettingsStore.h"
#include "tests/platform/os/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using Kelvorn::FileSettingsStore;
using Kelvorn::testing::TempFolder;

namespace {

// Exercises the file settings store inside a temporary folder, with values as raw byte vectors
// made by bytesOf and store files written directly by writeFile. The fixture points the store at a
// nested folder that does not exist yet, so the first write must create it. The tests cover values
// seen by a second store object and rejected store files. They also cover names the text form
// cannot hold, writes blocked by a file or a held lock, two forked processes writing at once, and
// how the default folder follows the environment.
std::vector<std::uint8_t> bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

void writeFile(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
}

class FileSettingsStoreTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Declared after temp, so temp already exists when this path is built; members are initialised
    // in declaration order.
    std::filesystem::path folder = temp.path() / "Kelvorn" / "Tavine";
    FileSettingsStore store{folder};
};

TEST_F(FileSettingsStoreTest, StoresReplacesAndKeepsOtherValues)
{
    EXPECT_FALSE(store.readValue("Tavine: 145").has_value()); // folder does not exist yet
    // Zero, 0xff, newline, tab and a high byte check that any byte survives, including the tab and
    // newline that separate entries in the file.
    const std::vector<std::uint8_t> binary{0x00, 0xff, 0x0a, 0x09, 0x80};
    ASSERT_TRUE(store.writeValue("Tavine: 145", binary));
    ASSERT_TRUE(store.writeValue("ManualPath", bytesOf("/home/u/manual.pdf")));
    // A second write to the same name replaces its value; the reads below see "new".
    ASSERT_TRUE(store.writeValue("Tavine: 145", bytesOf("new")));
    ASSERT_TRUE(store.writeValue("Empty", {}));

    FileSettingsStore other(folder); // another instance sees the same values
    EXPECT_EQ(other.readValue("Tavine: 145"), bytesOf("new"));
    EXPECT_EQ(other.readValue("ManualPath"), bytesOf("/home/u/manual.pdf"));
    EXPECT_EQ(other.readValue("Empty"), std::vector<std::uint8_t>{});
    EXPECT_FALSE(other.readValue("Tavine: 39").has_value());
    // This value is written after other was created and other still sees it, so reads do not come
    // from a copy taken at construction.
    EXPECT_TRUE(store.writeValue("binary", binary));
    EXPECT_EQ(other.readValue("binary"), binary);
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("tmp"), std::string::npos) << entry.path();
}

TEST_F(FileSettingsStoreTest, UnreadableStoreReadsAsEmptyAndIsReplacedByTheNextWrite)
{
    // A valid store starts with this header line; each entry is a name, a tab, an even count of
    // hex digits and a newline.
    const std::string header = "Kelvorn Tavine settings 1\n";
    const std::string cases[] = {
        "",
        "garbage",
        "Kelvorn Tavine settings 2\nMemoA\t00\n",
        header + "MemoA\t0",       // odd digit count, cut line
        header + "MemoA\t0g\n",    // not hex
        header + "MemoA 00\n",     // no tab
        header + "\t00\n",         // no name
        header + "MemoA\t00",      // last line not ended
        std::string(2 << 20, 'x'), // far larger than any store we write
    };
    // The folder is made by hand so writeFile can place a file at storeFile() before any write has
    // happened.
    std::filesystem::create_directories(folder);
    for (const std::string& text : cases) {
        writeFile(store.storeFile(), text);
        // Each case invalidates the whole file, so even a name it seems to hold reads as missing.
        EXPECT_FALSE(store.readValue("MemoA").has_value()) << text.substr(0, 40);
    }
    // The next write replaces the broken file instead of failing on it.
    ASSERT_TRUE(store.writeValue("MemoA", bytesOf("ok")));
    EXPECT_EQ(store.readValue("MemoA"), bytesOf("ok"));
}

TEST_F(FileSettingsStoreTest, RejectsNamesThatWouldBreakTheTextForm)
{
    // An empty name, or one with a tab, newline or carriage return, is refused, since those
    // characters separate entries in the file.
    for (const char* name : {"", "a\tb", "a\nb", "a\rb"})
        EXPECT_FALSE(store.writeValue(name, bytesOf("x")));
    EXPECT_TRUE(store.writeValue("Tavine: -1", bytesOf("x")));
}

TEST_F(FileSettingsStoreTest, ReportsWritesThatCannotHappen)
{
    // The folder's place is taken by a file.
    writeFile(temp.path() / "blocked", "x");
    // The store's folder is a regular file here, so the write cannot create it and must report
    // false.
    FileSettingsStore blocked(temp.path() / "blocked");
    EXPECT_FALSE(blocked.writeValue("MemoA", bytesOf("x")));

    // Another writer holds the lock longer than the timeout: fail, and leave the store as it was.
    ASSERT_TRUE(store.writeValue("MemoA", bytesOf("old")));
    // The lock file exists after the first write, so it opens without O_CREAT; an exclusive flock
    // on it acts as another writer holding the lock.
    const int lockFd = ::open((folder / "settings.lock").c_str(), O_RDWR);
    ASSERT_GE(lockFd, 0);
    ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
    // The second argument bounds how long a write waits for the lock; 30 ms runs out while the
    // lock is still held.
    FileSettingsStore impatient(folder, std::chrono::milliseconds(30));
    EXPECT_FALSE(impatient.writeValue("MemoA", bytesOf("new")));
    EXPECT_TRUE(impatient.readValue("MemoA") == bytesOf("old")); // readers take no lock
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
    EXPECT_TRUE(impatient.writeValue("MemoA", bytesOf("new")));
}

TEST_F(FileSettingsStoreTest, ConcurrentWritersInTwoProcessesLoseNothing)
{
    // Each process writes 40 distinct names; a writer that replaced the file without the lock
    // could drop the other process's entries.
    constexpr int kWrites = 40;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        // The child exits through _exit, which skips the exit handlers and static destructors
        // copied from the parent.
        if (children[child] == 0) {
            // Each process has its own store object on the same folder, as two hosts would.
            FileSettingsStore mine(folder, std::chrono::milliseconds(10000));
            bool ok = true;
            for (int i = 0; i < kWrites; ++i)
                ok = mine.writeValue("p" + std::to_string(child) + "-" + std::to_string(i),
                                     bytesOf(std::to_string(i))) &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The parent's store, never written in this test, must read all 80 entries.
    for (int child = 0; child < 2; ++child)
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store.readValue("p" + std::to_string(child) + "-" + std::to_string(i)),
                      bytesOf(std::to_string(i)));
}

TEST(DefaultSettingsFolder, FollowsXdgConfigHomeElseHome)
{
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied now because setenv may invalidate the pointers getenv returned.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    ::setenv("HOME", "/home/tester", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // An absolute XDG_CONFIG_HOME is used as the base, with the two application folder names
    // appended.
    EXPECT_EQ(Kelvorn::defaultSettingsFolder(), "/cfg/Kelvorn/Tavine");
    ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1); // not absolute: ignored
    EXPECT_EQ(Kelvorn::defaultSettingsFolder(), "/home/tester/.config/Kelvorn/Tavine");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Kelvorn::defaultSettingsFolder(), "/home/tester/.config/Kelvorn/Tavine");

    // Each variable is restored, or removed again if it was unset before.
    savedXdg ? ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

} // namespace
