// What the renderer says about the user preset folder beyond the trees: folders reached twice, cut-offs, unreadable
// files.
#pragma once

#include <string>
#include <vector>

#include "presets/QelPresetTree.h"

namespace Kelvorn::Render {

struct UserFolderReview {
    // By My presets slot: a sub-folder that is the user folder itself or one listed before it
    // (a symbolic link loop) would list the same presets again.
    std::vector<bool> skippedSlots = std::vector<bool>(kPresetTreeFolderSlots, false);
    // One sentence for each cut-off that drops folders or presets.
    std::vector<std::string> notes;

    bool skipped(int32_t slot) const { return slot > 0 && slot < kPresetTreeFolderSlots && skippedSlots[slot]; }
};

// Looks at the folders of the scanned My presets tree on disk.
UserFolderReview reviewUserFolders();
// The file of a user preset entry.
std::string userPresetPath(const QelPresetEntry& entry);
// Why the loader could not read a preset file, in words: the system's reason when it cannot be
// opened, else what is wrong with it.
std::string whyUnreadable(const std::string& path);

} // namespace Kelvorn::Render
