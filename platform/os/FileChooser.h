// Native file chooser for open and save dialogs: zenity (or kdialog) started from an argument list, never
// a shell; tests install a fake.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Kelvorn {

struct FileChooserRequest {
    bool save = false;
    std::string title;
    std::string folder;      // initial folder
    std::string defaultName; // save only
    std::string description; // filter, e.g. "Vantor Tavine preset"
    std::string extension;   // without the dot, e.g. "qel"
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The one chosen path, or nothing (cancelled, several files, or no chooser). Modal: returns when the
    // dialog closes.
    virtual std::optional<std::string> choose(const FileChooserRequest& request) = 0;
};

// Runs whichever of zenity and kdialog is on PATH (zenity first); without either the user is told so.
class NativeFileChooser : public FileChooser {
public:
    static constexpr const char* kNoChooserCaption = "No file chooser";
    static constexpr const char* kNoChooserText =
        "No file chooser was found. Install zenity (or kdialog) to open and save preset files.";

    std::optional<std::string> choose(const FileChooserRequest& request) override;

    // The program and arguments for a request (argv[0] first); empty when neither program exists.
    static std::vector<std::string> commandFor(const FileChooserRequest& request, const std::string& program);
    // The first of zenity and kdialog found on PATH, as a full path; empty when none.
    static std::string findProgram();
};

// The chooser the editor uses; not owned; null restores the native one. UI thread only.
void setFileChooser(FileChooser* chooser);
FileChooser& getFileChooser();

// Copies `path` with its terminating zero into result (capacity bytes); refuses (false, result
// untouched) an empty path or one that does not fit.
bool copyChosenPath(const std::string& path, char* result, size_t capacity);

} // namespace Kelvorn
