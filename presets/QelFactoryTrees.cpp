// The Application tree (factory presets by category) and the Designer tree (by designer).
#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetScan.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {

// Row r names folder slot r + 1 of the Application tree. A factory preset whose category is r is
// filed under slot r + 1.
const char* const kCategoryNames[] = {"Legacy",  "Basic",   "Classic", "Tape",      "Distorted",    "Chorus",
                                      "Flanger", "Vibrato", "FX",      "Direction", "Miscellaneous"};

// Creates the folder on first use and reuses it on later builds. The slot is not range-checked, so
// callers keep it below kPresetTreeFolderSlots.
QelPresetFolder* folderInSlot(QelPresetTree* tree, int32_t slot)
{
    if (!tree->folders[slot])
        tree->folders[slot] = new QelPresetFolder();
    return tree->folders[slot];
}

// Entries past kPresetFolderEntrySlots are dropped without notice. A reused entry gets its file
// name cleared and folder -1, and a factoryIndex of 0 or more makes getPresetEntryValues read it
// from the bank.
void addFactoryEntry(QelPresetFolder* folder, int32_t index)
{
    if (folder->count >= kPresetFolderEntrySlots)
        return;
    QelPresetEntry*& entry = folder->entries[folder->count++];
    if (!entry)
        entry = new QelPresetEntry();
    entry->factoryIndex = index;
    entry->fileName.clear();
    entry->folder = -1;
}

// Slot 0 "All" with every named factory preset; then one folder per named group, holding the
// presets whose group (category or designer) is the slot minus 1.
template <typename GroupName, typename GroupOf>
void buildTree(QelPresetTree* tree, int32_t groupRows, GroupName groupName, GroupOf groupOf)
{
    folderInSlot(tree, 0)->name = "All";
    tree->count = 1;
    // Stops adding folders once every slot is taken. Names are cut to 63 characters.
    for (int32_t row = 0; row < groupRows && tree->count < kPresetTreeFolderSlots; ++row) {
        const std::string name = groupName(row);
        if (!name.empty())
            folderInSlot(tree, tree->count++)->name = name.substr(0, 63);
    }

    QelPresetFolder* all = tree->folders[0];
    all->count = 0;
    // Factory slots with an empty name are left out of "All".
    for (int32_t index = 0; index < kBankProgramCount; ++index) {
        char name[32] = {};
        getFactoryPreset(index, nullptr, name, nullptr);
        if (name[0])
            addFactoryEntry(all, index);
    }
    // The count is reset first, so a rebuild replaces a folder's entries instead of appending to
    // them.
    for (int32_t slot = 1; slot < tree->count; ++slot) {
        QelPresetFolder* folder = tree->folders[slot];
        if (!folder)
            continue;
        folder->count = 0;
        for (int32_t index = 0; index < kBankProgramCount; ++index)
            if (groupOf(index) == slot - 1)
                addFactoryEntry(folder, index);
    }
}

} // namespace

// Only trees whose global pointer is set are rebuilt. The My Presets tree is filled from the user
// preset files, not from the bank.
void buildFactoryTrees()
{
    if (gApplicationTree) {
        buildTree(
            gApplicationTree, int32_t(std::size(kCategoryNames)),
            [](int32_t row) { return std::string(kCategoryNames[row]); },
            [](int32_t index) {
                QelFactoryPresetInfo info{};
                getFactoryPreset(index, nullptr, nullptr, &info);
                return info.category;
            });
    }
    if (gDesignerTree) {
        buildTree(
            gDesignerTree, 127,
            [](int32_t row) {
                QelPresetDesigner designer{};
                getPresetDesigner(row, &designer);
                // strnlen keeps a designer name that has no terminator within its field.
                return std::string(designer.name, strnlen(designer.name, sizeof designer.name));
            },
            [](int32_t index) {
                QelFactoryPresetInfo info{};
                getFactoryPreset(index, nullptr, nullptr, &info);
                return info.designer;
            });
    }
    if (gMyPresetsTree)
        scanUserPresets();
}
