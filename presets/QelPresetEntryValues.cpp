// Reading the 38 values of a tree entry: a factory preset from the bank, a user preset from its file.
#include "parameters/ParameterTable.h"
#include "presets/FactoryBank.h"
#include "presets/PresetFileLoader.h"
#include "presets/QelPresetTree.h"

bool getPresetEntryValues(const QelPresetEntry* entry, double values[38])
{
    if (!entry || !values)
        return false;
    if (entry->factoryIndex >= 0) {
        getFactoryPreset(entry->factoryIndex, values, nullptr, nullptr);
        return true;
    }
    if (entry->fileName.empty() || gUserPresetFolder.empty())
        return false;

    std::string path = gUserPresetFolder + '/';
    if (entry->folder > 0) {
        const QelPresetFolder* folder = getPresetFolder(kMyPresetsTree, entry->folder);
        if (!folder)
            return false;
        path += folder->name + '/';
    }
    path += entry->fileName + ".qel";

    // Value 0 at -1 tells whether the file gave it; parameters a file leaves out get their defaults.
    QelPresetProgram scratch{};
    scratch.values[0] = -1.0f;
    for (int32_t id = 1; id < kPresetParameterCount; ++id)
        scratch.values[id] = float(getParameterDefault(id));
    const QelPresetFileLoader loader = gPresetFileLoader ? gPresetFileLoader : loadLegacyPresetFile;
    loader(path.c_str(), 0, &scratch);
    if (!(scratch.values[0] >= 0.0f))
        return false;
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        values[id] = double(scratch.values[id]);
    return true;
}
