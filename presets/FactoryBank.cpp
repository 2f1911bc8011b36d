// The factory bank: looks up a factory preset's name, values, category and designer.
#include "presets/FactoryBank.h"

#include <cstring>

#include "parameters/LegacyConversion.h"
#include "parameters/ParameterTable.h"
#include "presets/FactoryPresetTable.h"

namespace {

// Which designer made which presets: first index of each run and its designer row.
struct DesignerRun {
    int32_t firstIndex;
    int32_t designer;
};
// Runs must stay in ascending firstIndex order, because designerOf keeps the last run whose start
// is at or below the index.
constexpr DesignerRun kDesignerRuns[] = {
    {0, kMakerDesigner},
    {18, 5},
    {19, kMakerDesigner},
    {21, 5},
    {34, kMakerDesigner},
    {46, 0},
    {57, 1},
    {64, 2},
    {77, 3},
    {85, 4},
    {94, 5},
    {109, 6},
    {120, 7},
    {126, 8},
};

// E.g. index 20 passes the runs starting at 0, 18 and 19, so the maker wins; index 100 stops at
// the run from 94, row 5. A negative index keeps the maker.
int32_t designerOf(int32_t index)
{
    int32_t designer = kMakerDesigner;
    for (const DesignerRun& run : kDesignerRuns)
        if (index >= run.firstIndex)
            designer = run.designer;
    return designer;
}

// Walks the three tables in order, subtracting each one's length; e.g. index 50 with 46 maker rows
// becomes row 4 of guestRowsA. Past all three it returns null, which the caller answers as Init.
const factory::Row* findRow(uint32_t index)
{
    for (const std::span<const factory::Row> rows :
         {factory::makerRows(), factory::guestRowsA(), factory::guestRowsB()}) {
        if (index < rows.size())
            return &rows[index];
        index -= static_cast<uint32_t>(rows.size());
    }
    return nullptr;
}

} // namespace

void getFactoryPreset(int32_t index, double* values, char* name, QelFactoryPresetInfo* info)
{
    // Defaults go in first so any id a row does not set keeps its default.
    if (values != nullptr)
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            values[id] = getParameterDefault(id);
    if (info != nullptr)
        info->designer = kMakerDesigner;

    // Compared unsigned, so a negative index is answered as "Init" too.
    const factory::Row* row = static_cast<uint32_t>(index) < static_cast<uint32_t>(kFactoryPresetCount)
                                  ? findRow(static_cast<uint32_t>(index))
                                  : nullptr;
    if (row == nullptr) {
        if (name != nullptr)
            std::strcpy(name, "Init");
        if (info != nullptr)
            info->category = kCategoryBasic;
        return;
    }

    if (name != nullptr) {
        // Copies at most kPresetNameSize - 1 characters and terminates, so the buffer must hold
        // kPresetNameSize bytes.
        std::strncpy(name, row->name, kPresetNameSize - 1);
        name[kPresetNameSize - 1] = '\0';
    }
    if (values != nullptr) {
        // A legacy-based row replaces those defaults with the predecessor's before its own
        // settings are applied.
        if (row->base == factory::Base::kLegacyDefaults)
            for (int32_t id = 0; id < kPresetParameterCount; ++id)
                values[id] = getLegacyDefault(id);
        // The settings array is scanned whole; unused entries with id -1 fail the range test and
        // are skipped wherever they sit.
        for (const factory::Setting& setting : row->settings)
            if (setting.id >= 0 && setting.id < kPresetParameterCount)
                values[setting.id] = setting.value;
    }
    if (info != nullptr) {
        info->category = row->category;
        info->designer = designerOf(index);
    }
}
