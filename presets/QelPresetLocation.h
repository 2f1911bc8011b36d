// Where the preset manager stands in the preset trees.
#pragma once

#include <cstdint>

// tree 0..2 (kApplicationTree, kDesignerTree, kMyPresetsTree), folder slot, entry slot; entry -1
// means that no entry is selected (after a paste or a state load).
struct QelPresetLocation {
    int32_t tree = 0;
    int32_t folder = 0;
    int32_t entry = 0;

    bool operator==(const QelPresetLocation&) const = default;
};
