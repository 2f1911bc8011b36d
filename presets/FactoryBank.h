// The built-in factory presets and the table of preset designers who made them.
#pragma once

#include <cstdint>

#include "presets/QelPresetProgram.h"

inline constexpr int32_t kFactoryPresetCount = 132; // 0..131; later bank slots are "Init"
inline constexpr int32_t kPresetDesignerCount = 10;
inline constexpr int32_t kMakerDesigner = 9; // the maker, Kelvorn

// Categories, in the order the preset trees show them.
enum QelPresetCategory : int32_t {
    kCategoryLegacy = 0,
    kCategoryBasic,
    kCategoryClassic,
    kCategoryTape,
    kCategoryDistorted,
    kCategoryChorus,
    kCategoryFlanger,
    kCategoryVibrato,
    kCategoryFx,
    kCategoryDirection,
    kCategoryMiscellaneous,
    kPresetCategoryCount
};

struct QelFactoryPresetInfo {
    int32_t category; // QelPresetCategory
    int32_t designer; // row of the designer table, 0..9
};

// Fills each non-null output: 38 values of ids 0..37, a name of at most 23 characters (the buffer
// holds at least 24 bytes), category and designer. Any index outside 0..131 is "Init": the
// parameter defaults, Basic, the maker.
void getFactoryPreset(int32_t index, double* values, char* name, QelFactoryPresetInfo* info);

struct QelPresetDesigner {
    char name[64];
    char link[64]; // https address of the designer's page
    int32_t logo;  // resource id of the designer's photo, resolved by the GUI; 0 for none
};

// Rows 0..9 fill name, link and logo; any other row empties the name, clears the logo and leaves
// the link as it was. Nothing happens for a null out.
void getPresetDesigner(int32_t row, QelPresetDesigner* out);
