// The user preset folder as the renderer reports it: repeated folders, cut-offs and unreadable files.
#include "tools/render/UserPresetReview.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Kelvorn::Render {

namespace {

// 1 << 20 is 1048576 bytes (1 MiB), compared against st_size in whyUnreadable.
constexpr long long kMaxPresetFileBytes = 1 << 20; // the loader reads no more

struct FolderCounts {
    int subFolders = 0;  // not hidden
    int presetFiles = 0; // *.qel
};

// A folder that cannot be opened counts as zeros. stat follows links, so a linked folder counts as
// a folder. "." and ".." are skipped as hidden folders, but hidden .qel files are counted. The
// match is case-sensitive and needs a name before ".qel".
FolderCounts countFolder(const std::string& path)
{
    FolderCounts counts;
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr)
        return counts;
    while (const dirent* d = ::readdir(dir)) {
        const std::string name = d->d_name;
        struct stat st {};
        const bool folder = ::stat((path + '/' + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (folder && name[0] != '.')
            ++counts.subFolders;
        else if (!folder && name.size() >= 5 && name.compare(name.size() - 4, 4, ".qel") == 0)
            ++counts.presetFiles;
    }
    ::closedir(dir);
    return counts;
}

using FolderIdentity = std::pair<dev_t, ino_t>;

// Device plus inode identifies a folder, so links and other spellings of one folder compare equal.
bool identityOf(const std::string& path, FolderIdentity& identity)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    identity = {st.st_dev, st.st_ino};
    return true;
}

// A note is added only above kPresetFolderEntrySlots presets.
void noteCutPresets(const std::string& path, int presets, std::vector<std::string>& notes)
{
    if (presets > kPresetFolderEntrySlots)
        notes.push_back("only the first " + std::to_string(kPresetFolderEntrySlots) + " of the " +
                        std::to_string(presets) + " presets in " + path + " are listed, as the plug-in shows them");
}

} // namespace

UserFolderReview reviewUserFolders()
{
    UserFolderReview review;
    const QelPresetTree* tree = getPresetTree(kMyPresetsTree);
    FolderIdentity main{};
    // With no tree, no user folder, or a user folder that stat fails on, the review is empty: no
    // notes and no skipped slots.
    if (tree == nullptr || gUserPresetFolder.empty() || !identityOf(gUserPresetFolder, main))
        return review;

    const FolderCounts top = countFolder(gUserPresetFolder);
    if (top.subFolders > kMaxUserSubFolders)
        review.notes.push_back("only the first " + std::to_string(kMaxUserSubFolders) + " of the " +
                               std::to_string(top.subFolders) + " sub-folders of " + gUserPresetFolder +
                               " are listed, as the plug-in shows them");
    noteCutPresets(gUserPresetFolder, top.presetFiles, review.notes);

    // The user folder is seeded as seen, so a sub-folder linking back to it counts as repeated.
    std::vector<FolderIdentity> seen{main};
    // The "All" total starts with the top-level count, capped at the slot limit; with 512 slots
    // and 700 top-level files, it starts at 512.
    int allPresets = top.presetFiles < kPresetFolderEntrySlots ? top.presetFiles : kPresetFolderEntrySlots;
    // Slot 0 is "All", so the real sub-folders start at slot 1.
    for (int32_t slot = 1; slot < tree->count; ++slot) {
        const QelPresetFolder* folder = tree->folders[slot];
        if (folder == nullptr)
            continue;
        const std::string path = gUserPresetFolder + '/' + folder->name;
        FolderIdentity identity{};
        // A sub-folder that stat fails on is neither skipped nor counted.
        if (!identityOf(path, identity))
            continue;
        bool repeated = false;
        for (const FolderIdentity& earlier : seen)
            repeated = repeated || earlier == identity;
        if (repeated) {
            // skippedSlots is indexed by tree slot, the same index listPresets passes to
            // skipped().
            review.skippedSlots[static_cast<std::size_t>(slot)] = true;
            continue;
        }
        seen.push_back(identity);
        const int presets = countFolder(path).presetFiles;
        noteCutPresets(path, presets, review.notes);
        // Each folder adds at most the slot limit, and a repeated folder adds nothing.
        allPresets += presets < kPresetFolderEntrySlots ? presets : kPresetFolderEntrySlots;
    }
    // For example, 300 top-level presets plus 300 in one sub-folder give 600, over 512, so the
    // note is added.
    if (allPresets > kPresetFolderEntrySlots)
        review.notes.push_back("\"All\" lists only the first " + std::to_string(kPresetFolderEntrySlots) + " of the " +
                               std::to_string(allPresets) + " user presets, as the plug-in shows them");
    return review;
}

// Entries of folder 0 ("All"), or of a folder the tree does not return, are placed directly in the
// user folder.
std::string userPresetPath(const QelPresetEntry& entry)
{
    std::string path = gUserPresetFolder + '/';
    if (const QelPresetFolder* folder = entry.folder > 0 ? getPresetFolder(kMyPresetsTree, entry.folder) : nullptr)
        path += folder->name + '/';
    return path + entry.fileName + ".qel";
}

std::string whyUnreadable(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO. The file is opened only so fstat describes
    // exactly what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::strerror(errno);
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    ::close(fd);
    // The checks run in order: not a regular file, empty, over 1 MiB, and otherwise bad content; a
    // 2 MiB file gets the size reason.
    if (!stated || !S_ISREG(st.st_mode))
        return "it is not a regular file";
    if (st.st_size == 0)
        return "it is empty";
    if (st.st_size > kMaxPresetFileBytes)
        return "it is larger than any preset file (over 1 MiB)";
    return "it is not a preset file of this product or its predecessor";
}

} // namespace Kelvorn::Render
