// The three process-wide preset trees (Application, Designer, My presets) and their lookups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int32_t kPresetTreeFolderSlots = 128;
inline constexpr int32_t kPresetFolderEntrySlots = 512;
// My presets: "All" takes slot 0 and the user folder's own presets slot 127, so at most 125
// sub-folders (slots 1..125) are shown.
inline constexpr int32_t kMaxUserSubFolders = 125;
inline constexpr int32_t kMainPresetFolderSlot = 127;

enum QelPresetTreeId : int32_t {
    kApplicationTree = 0,
    kDesignerTree = 1,
    kMyPresetsTree = 2,
};

// A factory preset (factoryIndex 0 or more) or a user file (factoryIndex -1, fileName without
// ".qel", folder = slot of its folder in the My presets tree, 0 for the user folder itself).
struct QelPresetEntry {
    int32_t factoryIndex = -1;
    std::string fileName;
    int32_t folder = -1;
};

// A folder owns the entries in its slots, except the My presets "All" folder, which only points
// at the entries of the other folders (ownsEntries false). Slots past count keep their objects
// for the next scan and are freed with the tree.
struct QelPresetFolder {
    QelPresetEntry* entries[kPresetFolderEntrySlots] = {};
    int32_t count = 0;
    std::string name;
    bool ownsEntries = true;
};

// Folder slots 0..count-1 are shown.
struct QelPresetTree {
    QelPresetFolder* folders[kPresetTreeFolderSlots] = {};
    int32_t count = 0;
};

extern QelPresetTree* gApplicationTree;
extern QelPresetTree* gDesignerTree;
extern QelPresetTree* gMyPresetsTree;
// Full path of the user preset folder, without a trailing separator; empty when no home folder is known.
extern std::string gUserPresetFolder;
extern bool gPresetTreesBuilt;

// Builds the three trees and the user folder path (creating the folder unless told not to, as a
// tool that only lists presets is); the first manager calls it.
void initPresetTrees(bool createUserFolder = true);
// Frees the three trees and clears the user folder path; the last manager calls it.
void releasePresetTrees();
// One more user of the trees: the first builds them. Safe from several threads at once (hosts
// create plug-in objects on any thread); every call is paired with releasePresetTreesUse.
void acquirePresetTrees();
// One user fewer: the last frees the trees.
void releasePresetTreesUse();
void buildFactoryTrees();
// Frees every folder and every entry once (the My presets "All" folder owns none).
void freePresetTree(QelPresetTree* tree);

// Tree 0..2, or null.
QelPresetTree* getPresetTree(int32_t tree);
// The folder in that slot, or null for a bad tree, slot or an empty slot.
QelPresetFolder* getPresetFolder(int32_t tree, int32_t folder);
// The entry in that slot of the folder (slot below the folder's count), or null.
const QelPresetEntry* getPresetEntry(int32_t tree, int32_t folder, int32_t entry);

// out becomes "" and then the folder's name when it exists, cut to outSize - 1 bytes; a tree other
// than 0..2 leaves out untouched.
void getPresetFolderName(int32_t tree, int32_t folder, char* out, size_t outSize = 64);
// Entry count; 0 for a bad tree, a folder outside 0..127 or an empty slot.
int32_t getPresetFolderSize(int32_t tree, int32_t folder);

// Reads the entry's 38 values: a factory preset from the bank, a user entry from its file.
bool getPresetEntryValues(const QelPresetEntry* entry, double values[38]);
