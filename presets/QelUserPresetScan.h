// Scanning the user preset folder into the My presets tree, and the name order of its sorts.
#pragma once

#include <cstdint>

// Name order: ASCII letters compared upper-cased, bytes as signed 8-bit values (so bytes 128..255
// sort before ASCII), the terminating zero included. Negative, zero or positive like strcmp.
int comparePresetNames(const char* a, const char* b);

// Rebuilds the My presets tree from the user preset folder and its sub-folders (one level): "All"
// in slot 0, the sub-folders sorted by name in slots 1.., the folder's own presets in slot 127
// ("#MAIN FOLDER", shown only under "All"). Hidden sub-folders are skipped; at most 125 sub-folders
// and 512 entries per folder (and in "All") are kept, the first ones in name order.
void scanUserPresets();
// Sorts the sub-folders (slots 1..count-1) by name and renumbers their entries' folder slots.
void sortUserFolders();
// Sorts a shown folder's entries by name.
void sortUserFolderEntries(int32_t folder);
