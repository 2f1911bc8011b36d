// User preset scan: one directory listing per folder, bounded slots, sorted folders and entries.
#include "presets/QelUserPresetScan.h"

#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// One directory entry: its name, and whether it is a directory or a symbolic link leads to one.
struct ListingItem {
    std::string name;
    bool isFolder = false;
};

// The whole listing of a folder in one pass; empty when it cannot be listed.
std::vector<ListingItem> listFolder(const std::string& path)
{
    std::vector<ListingItem> items;
    // An empty path lists nothing.
    DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
    if (!dir)
        return items;
    while (const dirent* d = ::readdir(dir)) {
        ListingItem item{d->d_name, d->d_type == DT_DIR};
        // When the file system gives no type, or the entry is a symbolic link, stat follows the
        // link, so a link to a directory counts as a folder.
        if (d->d_type == DT_UNKNOWN || d->d_type == DT_LNK) {
            struct stat st {};
            item.isFolder = ::stat((path + '/' + item.name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        items.push_back(std::move(item));
    }
    ::closedir(dir);
    return items;
}

bool isPresetFileName(const std::string& name)
{
    // At least one byte must come before ".qel", so a file named just ".qel" is no preset; the
    // test is case-sensitive, so "x.QEL" is skipped.
    return name.size() >= 5 && name.compare(name.size() - 4, 4, ".qel") == 0;
}

bool namesInOrder(const std::string& a, const std::string& b)
{
    // A strict less-than on comparePresetNames, as std::stable_sort needs.
    return comparePresetNames(a.c_str(), b.c_str()) < 0;
}

std::string entryName(const QelPresetEntry* entry)
{
    if (!entry)
        return {};
    // A user entry is named by its file name without extension, a factory entry by the name
    // getFactoryPreset writes into a 32-byte buffer.
    if (entry->factoryIndex < 0)
        return entry->fileName;
    char name[32] = {};
    getFactoryPreset(entry->factoryIndex, nullptr, name, nullptr);
    return name;
}

QelPresetFolder* folderInSlot(QelPresetTree* tree, int32_t slot, bool ownsEntries)
{
    // Folder objects persist across scans and are reused; ownsEntries is set only when the object
    // is created.
    if (!tree->folders[slot]) {
        tree->folders[slot] = new QelPresetFolder();
        tree->folders[slot]->ownsEntries = ownsEntries;
    }
    return tree->folders[slot];
}

std::string folderPath(const QelPresetTree* tree, int32_t slot)
{
    // Called before the final exchange, while slot 0 still holds "#MAIN FOLDER", the user folder
    // itself; sub-folders lie one level below it.
    return slot == 0 ? gUserPresetFolder : gUserPresetFolder + '/' + tree->folders[slot]->name;
}

// Fills a folder with the first kPresetFolderEntrySlots preset files of path in name order.
void fillFolder(QelPresetFolder* folder, const std::string& path, int32_t slot)
{
    std::vector<std::string> names;
    for (ListingItem& item : listFolder(path))
        if (!item.isFolder && isPresetFileName(item.name))
            names.push_back(item.name.substr(0, item.name.size() - 4));
    std::stable_sort(names.begin(), names.end(), namesInOrder);
    // Sorting before the cut keeps the first 512 names in name order, not the first ones listed.
    if (names.size() > size_t(kPresetFolderEntrySlots))
        names.resize(kPresetFolderEntrySlots);

    int32_t count = 0;
    for (std::string& name : names) {
        // An entry object already in the slot is reused, so only its name and folder change.
        QelPresetEntry*& entry = folder->entries[count++];
        if (!entry)
            entry = new QelPresetEntry();
        entry->fileName = std::move(name);
        entry->folder = slot;
    }
    // Slots past the new count keep their objects for the next scan.
    folder->count = count;
}

} // namespace

int comparePresetNames(const char* a, const char* b)
{
    for (size_t i = 0;; ++i) {
        // Only ASCII a..z are upper-cased, so "apple" and "APPLE" compare equal and a stable sort
        // keeps their listed order.
        const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
        // Signed char makes bytes 0x80..0xFF negative, so they sort before every ASCII byte.
        const signed char ca = static_cast<signed char>(upper(a[i]));
        const signed char cb = static_cast<signed char>(upper(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // The loop ends when both names end together; a name that is a prefix of the other sorts
        // first, since its zero is below the other's byte: "ab" before "abc".
        if (ca == 0)
            return 0;
    }
}

void scanUserPresets()
{
    QelPresetTree* tree = gMyPresetsTree;
    if (!tree)
        return;
    // Undo the previous scan's exchange: "#MAIN FOLDER" back to slot 0, "All" to slot 127.
    if (tree->folders[0] && tree->folders[kMainPresetFolderSlot])
        std::swap(tree->folders[0], tree->folders[kMainPresetFolderSlot]);

    // Slot 0 holds the main folder while the folders are filled, so its entries get folder 0.
    folderInSlot(tree, 0, true)->name = "#MAIN FOLDER";

    std::vector<std::string> subFolders;
    for (ListingItem& item : listFolder(gUserPresetFolder))
        if (item.isFolder && !item.name.empty() && item.name[0] != '.')
            subFolders.push_back(std::move(item.name));
    std::stable_sort(subFolders.begin(), subFolders.end(), namesInOrder);
    // Sorting first keeps the 125 lowest names, filling slots 1..125 and leaving slot 127 free.
    if (subFolders.size() > size_t(kMaxUserSubFolders))
        subFolders.resize(kMaxUserSubFolders);
    // The count restarts at 1 for the main folder; sub-folder objects in slots past the new count
    // stay allocated.
    tree->count = 1;
    for (std::string& name : subFolders)
        folderInSlot(tree, tree->count++, true)->name = std::move(name);

    std::vector<QelPresetEntry*> all;
    for (int32_t slot = 0; slot < tree->count; ++slot) {
        QelPresetFolder* folder = tree->folders[slot];
        fillFolder(folder, folderPath(tree, slot), slot);
        // Only pointers are copied: "All" shares the entry objects owned by the folders.
        all.insert(all.end(), folder->entries, folder->entries + folder->count);
    }
    // "All" is sorted by file name alone, so "Pad" in the main folder and "Pad" in a sub-folder
    // both appear, in folder order, since the sort is stable.
    std::stable_sort(all.begin(), all.end(), [](const QelPresetEntry* a, const QelPresetEntry* b) {
        return namesInOrder(a->fileName, b->fileName);
    });
    if (all.size() > size_t(kPresetFolderEntrySlots))
        all.resize(kPresetFolderEntrySlots);

    // Created with ownsEntries false so that freePresetTree does not delete the shared entries a
    // second time.
    QelPresetFolder* allFolder = folderInSlot(tree, kMainPresetFolderSlot, false);
    allFolder->name = "All";
    std::copy(all.begin(), all.end(), allFolder->entries);
    allFolder->count = int32_t(all.size());

    // "All" moves to slot 0 and the main folder to slot 127, past count, so the main folder is
    // reached only through "All"; the next scan swaps them back first.
    std::swap(tree->folders[0], tree->folders[kMainPresetFolderSlot]);
    // The sub-folders are already in name order; this keeps every entry's folder field matching
    // the slot of its folder.
    sortUserFolders();
    // Slot 0 now holds "All"; the main folder in slot 127 is outside this loop and keeps the order
    // fillFolder gave it.
    for (int32_t slot = 0; slot < tree->count; ++slot)
        sortUserFolderEntries(slot);
}

void sortUserFolders()
{
    QelPresetTree* tree = gMyPresetsTree;
    // Slot 0 is excluded, so with fewer than two folders there is nothing to sort.
    if (!tree || tree->count < 2)
        return;
    std::stable_sort(tree->folders + 1, tree->folders + tree->count,
                     [](const QelPresetFolder* a, const QelPresetFolder* b) { return namesInOrder(a->name, b->name); });
    // Each entry's folder field follows its folder to the new slot.
    for (int32_t slot = 1; slot < tree->count; ++slot) {
        QelPresetFolder* folder = tree->folders[slot];
        for (int32_t i = 0; i < folder->count; ++i)
            folder->entries[i]->folder = slot;
    }
}

void sortUserFolderEntries(int32_t folder)
{
    // Looked up through getPresetFolder, so a bad or empty slot returns here.
    QelPresetFolder* f = getPresetFolder(kMyPresetsTree, folder);
    if (!f || f->count < 2)
        return;
    // Each name is worked out once per entry instead of on every comparison, which for a factory
    // entry would call getFactoryPreset again each time.
    std::vector<std::pair<std::string, QelPresetEntry*>> named;
    for (int32_t i = 0; i < f->count; ++i)
        named.emplace_back(entryName(f->entries[i]), f->entries[i]);
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return namesInOrder(a.first, b.first); });
    // The sorted pointers go back into the same slots; ownership does not change.
    for (int32_t i = 0; i < f->count; ++i)
        f->entries[i] = named[size_t(i)].second;
}
