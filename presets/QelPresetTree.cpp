// Process-wide preset trees: lifetime, lookups and reading an entry's values.
#include "presets/QelPresetTree.h"

#include "presets/QelUserPresetFolder.h"
#include "presets/QelUserPresetScan.h"

#include <cstring>
#include <mutex>

// Null until initPresetTrees creates them and again after releasePresetTrees; getPresetTree hands
// these pointers out by tree id.
QelPresetTree* gApplicationTree = nullptr;
QelPresetTree* gDesignerTree = nullptr;
QelPresetTree* gMyPresetsTree = nullptr;
std::string gUserPresetFolder;
bool gPresetTreesBuilt = false;

namespace {

// Trivially destructible, so still usable when the last manager is released from a host's exit
// handler after static destruction.
std::mutex gTreeLifetimeMutex;
// Count of acquirePresetTrees calls not yet matched by releasePresetTreesUse; changed only while
// gTreeLifetimeMutex is held.
int32_t gPresetTreeUsers = 0;
// Set by the sentinel's destructor, after which gUserPresetFolder may already be destroyed, so
// releasePresetTrees stops clearing it.
bool gFolderPathGone = false;

// Defined after gUserPresetFolder, so destroyed before it: past this point the path is left alone.
struct FolderPathSentinel {
    FolderPathSentinel() = default;
    ~FolderPathSentinel() { gFolderPathGone = true; }
    FolderPathSentinel(const FolderPathSentinel&) = delete;
    FolderPathSentinel& operator=(const FolderPathSentinel&) = delete;
} gFolderPathSentinel;

} // namespace

void acquirePresetTrees()
{
    const std::lock_guard<std::mutex> lock(gTreeLifetimeMutex);
    // The first user builds the trees; a later user also builds them again whenever
    // gPresetTreesBuilt has been cleared.
    if (gPresetTreeUsers++ == 0 || !gPresetTreesBuilt)
        initPresetTrees();
}

void releasePresetTreesUse()
{
    const std::lock_guard<std::mutex> lock(gTreeLifetimeMutex);
    // The count never goes below zero: an unmatched release is ignored, and only the call taking
    // it from 1 to 0 frees the trees.
    if (gPresetTreeUsers > 0 && --gPresetTreeUsers == 0)
        releasePresetTrees();
}

// Existing tree objects are kept, so a second call reuses them; the folder path is worked out
// again each time before buildFactoryTrees fills the trees.
void initPresetTrees(bool createUserFolder)
{
    if (!gApplicationTree)
        gApplicationTree = new QelPresetTree();
    if (!gDesignerTree)
        gDesignerTree = new QelPresetTree();
    if (!gMyPresetsTree)
        gMyPresetsTree = new QelPresetTree();
    gUserPresetFolder = makeUserPresetFolderPath();
    if (createUserFolder)
        createPresetFolder(gUserPresetFolder);
    buildFactoryTrees();
    gPresetTreesBuilt = true;
}

void freePresetTree(QelPresetTree* tree)
{
    if (!tree)
        return;
    // Every folder slot is visited, including slots past count, and every entry slot of an owning
    // folder is deleted; empty slots are null, and deleting null does nothing.
    for (QelPresetFolder* folder : tree->folders) {
        if (!folder)
            continue;
        // The My presets "All" folder has ownsEntries false and only points at entries owned by
        // the other folders, so skipping it frees each entry once.
        if (folder->ownsEntries) {
            for (QelPresetEntry* entry : folder->entries)
                delete entry;
        }
        delete folder;
    }
    delete tree;
}

void releasePresetTrees()
{
    freePresetTree(gApplicationTree);
    freePresetTree(gDesignerTree);
    freePresetTree(gMyPresetsTree);
    // Reset so that getPresetTree returns null instead of freed trees.
    gApplicationTree = gDesignerTree = gMyPresetsTree = nullptr;
    // Once static destruction has passed the sentinel, the string may be gone, so it is left
    // alone.
    if (!gFolderPathGone)
        gUserPresetFolder.clear();
    gPresetTreesBuilt = false;
}

QelPresetTree* getPresetTree(int32_t tree)
{
    switch (tree) {
    case kApplicationTree: return gApplicationTree;
    case kDesignerTree: return gDesignerTree;
    case kMyPresetsTree: return gMyPresetsTree;
    default: return nullptr;
    }
}

QelPresetFolder* getPresetFolder(int32_t tree, int32_t folder)
{
    QelPresetTree* t = getPresetTree(tree);
    // Valid slots run from 0 to 127 in trees 0 to 2; an unfilled slot yields null from the array.
    if (!t || folder < 0 || folder >= kPresetTreeFolderSlots)
        return nullptr;
    return t->folders[folder];
}

const QelPresetEntry* getPresetEntry(int32_t tree, int32_t folder, int32_t entry)
{
    const QelPresetFolder* f = getPresetFolder(tree, folder);
    // Only slots below count are shown; objects kept past count from an earlier scan are not
    // returned.
    if (!f || entry < 0 || entry >= f->count)
        return nullptr;
    return f->entries[entry];
}

void getPresetFolderName(int32_t tree, int32_t folder, char* out, size_t outSize)
{
    // A bad tree returns before out is written; a bad or empty folder slot still leaves out as "".
    if (!out || outSize == 0 || !getPresetTree(tree))
        return;
    out[0] = 0;
    if (const QelPresetFolder* f = getPresetFolder(tree, folder)) {
        // The name is cut to leave room for the terminator: "Bass" with outSize 3 copies 2 bytes
        // and gives "Ba".
        const size_t n = std::min(f->name.size(), outSize - 1);
        std::memcpy(out, f->name.data(), n);
        out[n] = 0;
    }
}

int32_t getPresetFolderSize(int32_t tree, int32_t folder)
{
    const QelPresetFolder* f = getPresetFolder(tree, folder);
    return f ? f->count : 0;
}
