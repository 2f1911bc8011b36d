// The native file chooser: its argument lists, a fake chooser program, no chooser at all, bounded copies.
#include "platform/os/FileChooser.h"
#include "platform/os/UserMessage.h"
#include "tests/platform/os/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace Kelvorn {
namespace {

// Checks the native file chooser, from the argument list it builds to the path it hands back.
// saveRequest fills every field with shell metacharacters, so the zenity and kdialog lists show
// whether text is passed verbatim. FakeProgram writes an executable script named zenity and points
// PATH at its folder, so choose() runs that script. A recording sink catches the message shown
// when no chooser can be found.
FileChooserRequest saveRequest()
{
    FileChooserRequest request;
    request.save = true;
    // A shell reading these strings would act on the semicolon, $(...) and backquotes; the
    // expected lists show them arriving untouched.
    request.title = "Save preset; rm -rf ~";
    request.folder = "/home/user/Documents/$(touch x)";
    request.defaultName = "My `preset`.qel";
    request.description = "Vantor Tavine preset";
    request.extension = "qel";
    return request;
}

TEST(FileChooser, ArgumentListsCarryTheRequestVerbatim)
{
    const auto zenity = NativeFileChooser::commandFor(saveRequest(), "/usr/bin/zenity");
    // zenity gets folder and default name joined by a slash in one --filename argument, with the
    // save and overwrite-confirmation flags last.
    const std::vector<std::string> expected{"/usr/bin/zenity",
                                            "--file-selection",
                                            "--title=Save preset; rm -rf ~",
                                            "--filename=/home/user/Documents/$(touch x)/My `preset`.qel",
                                            "--file-filter=Vantor Tavine preset | *.qel",
                                            "--save",
                                            "--confirm-overwrite"};
    EXPECT_EQ(zenity, expected);
    const auto kdialog = NativeFileChooser::commandFor(saveRequest(), "/usr/bin/kdialog");
    ASSERT_GE(kdialog.size(), 3u);
    EXPECT_EQ(kdialog[1], "--getsavefilename");
    EXPECT_EQ(kdialog[2], "/home/user/Documents/$(touch x)/My `preset`.qel");
}

// A stand-in "zenity" on PATH that prints its answer and exits with the given status.
class FakeProgram : public ::testing::Test {
protected:
    void install(const std::string& script)
    {
        const std::string path = folder.path() / "zenity";
        std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
        chmod(path.c_str(), 0755);
        const char* old = std::getenv("PATH");
        oldPath = old != nullptr ? old : "";
        // PATH holds only the temporary folder, so this script is the only zenity the chooser can
        // find.
        setenv("PATH", folder.path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    Kelvorn::testing::TempFolder folder;
    std::string oldPath;
};

TEST_F(FakeProgram, OneChosenPathComesBackAndCancelOrSeveralGiveNothing)
{
    NativeFileChooser chooser;
    // The space in the printed path survives, and echo's trailing newline is not part of the
    // result.
    install("echo '/tmp/a b/My preset.qel'");
    EXPECT_EQ(chooser.choose(saveRequest()), std::optional<std::string>("/tmp/a b/My preset.qel"));
    install("exit 1");
    EXPECT_EQ(chooser.choose(saveRequest()), std::nullopt) << "cancelled";
    // Two printed lines mean more than one file, which yields no path.
    install("printf '/tmp/one.qel\\n/tmp/two.qel\\n'");
    EXPECT_EQ(chooser.choose(saveRequest()), std::nullopt) << "several files";
}

struct RecordingSink : UserMessageSink {
    void showMessage(const std::string& caption, const std::string& text) override
    {
        messages.push_back(caption + ": " + text);
    }
    std::vector<std::string> messages;
};

TEST(FileChooser, WithoutAChooserTheUserIsTold)
{
    const char* old = std::getenv("PATH");
    const std::string oldPath = old != nullptr ? old : "";
    setenv("PATH", "/nonexistent", 1);
    RecordingSink sink;
    setUserMessageSink(&sink);
    NativeFileChooser chooser;
    EXPECT_EQ(chooser.choose(saveRequest()), std::nullopt);
    // Sink and PATH are put back before the assertions, since a failing ASSERT returns from the
    // test at once.
    setUserMessageSink(nullptr);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("zenity"), std::string::npos);
}

TEST(FileChooser, CopiesOnlyWhatFitsWithItsZero)
{
    char result[8];
    std::strcpy(result, "keep");
    // "/tmp/abc" needs 9 bytes with its zero but the buffer holds 8, so the copy is refused and
    // "keep" stays.
    EXPECT_FALSE(copyChosenPath("/tmp/abc", result, sizeof(result))) << "8 characters and the zero do not fit";
    EXPECT_STREQ(result, "keep");
    EXPECT_FALSE(copyChosenPath("", result, sizeof(result)));
    // "/tmp/ab" needs exactly 8 bytes with its zero, the whole buffer, and fits.
    EXPECT_TRUE(copyChosenPath("/tmp/ab", result, sizeof(result)));
    EXPECT_STREQ(result, "/tmp/ab");
}

} // namespace
} // namespace Kelvorn
