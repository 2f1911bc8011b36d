// Parameter table: names, short names, steps, defaults and flags, for known and unknown ids.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "parameters/ParameterTable.h"

namespace {

// Fills a buffer of kParameterNameSize chars and reads it back as a C string, so the getter must
// write its terminating zero within that size.
std::string name(int32_t id)
{
    char out[kParameterNameSize];
    getParameterName(id, out);
    return out;
}

std::string shortName(int32_t id)
{
    char out[kParameterShortNameSize];
    getParameterShortName(id, out);
    return out;
}

// One expected answer per id: name, short name, step count, normalised default and flag word.
struct Row {
    int32_t id;
    const char* name;
    const char* shortName;
    int32_t steps;
    double defaultValue;
    int32_t flags;
};

TEST(ParameterTable, RowsAnswerAsPublished)
{
    // Ids 38, 48 and 114 are unnamed and carry no flags, while 42 and 79 are unnamed but
    // read-only. Id 17's default 0.37288... is 22/59 and id 35's 0.24324... is 9/37.
    const Row rows[] = {
        {0, "Process", "Process", 1, 1.0, 9},
        {1, "Processing Mode", "ProcMde", 3, 1.0, 9},
        {3, "Reference Level", "RefLevl", 0, 0.5, 9},
        {8, "Global", "Global", 1, 0.0, 5},
        {10, "Glbl Reference Level", "GRefLvl", 0, 0.5, 5},
        {14, "Glbl Bypass", "GBypass", 1, 0.0, 5},
        {15, "Delay Time", "DlyTime", 0, 0.026041666666666668, 9},
        {17, "Delay Note", "DlyNote", 0, 0.3728813559322034, 9},
        {20, "Direction Mode", "DirMode", 3, 0.0, 9},
        {32, "LFO Note", "LFOnote", 0, 0.6271186440677966, 9},
        {34, "Enforce Manual Tempo", "EnfTmpo", 1, 0.0, 5},
        {35, "Manual Tempo", "ManTmpo", 0, 0.24324324324324326, 5},
        {36, "S.C.Int-Ext", "scIntEx", 0, 0.0, 9},
        {37, "S.C.Monitor", "scMonit", 1, 0.0, 13},
        {38, "-", "-", 0, 0.0, 0},
        {39, "Note View Style", "NoteStl", 1, 0.0, 16},
        {41, "Default Extensions Panel", "DefExt", 1, 0.0, 16},
        {42, "-", "-", 0, 0.0, kParamReadOnly},
        {48, "-", "-", 0, 0.0, 0},
        {79, "-", "-", 0, 0.0, kParamReadOnly},
        {114, "-", "-", 0, 0.0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(name(r.id), r.name);
        EXPECT_EQ(shortName(r.id), r.shortName);
        EXPECT_EQ(getParameterStepCount(r.id), r.steps);
        EXPECT_DOUBLE_EQ(getParameterDefault(r.id), r.defaultValue);
        EXPECT_EQ(getParameterFlags(r.id), r.flags);
    }
}

TEST(ParameterTable, FlagWordsMarkExactlyTheRegisteredIds)
{
    for (int32_t id = 0; id < kEffectParameterCount; ++id) {
        // Ids 8 to 14, 34, 35 and 37 are global. All of them except 37 are kept out of presets, so
        // 37 carries both the global and the in-preset flag.
        const bool global = (id >= 8 && id <= 14) || id == 34 || id == 35 || id == 37;
        const bool inPreset = !((id >= 8 && id <= 14) || id == 34 || id == 35);
        EXPECT_EQ(getParameterFlags(id),
                  kParamAutomatable | (global ? kParamGlobal : 0) | (inPreset ? kParamInPreset : 0))
            << id;
    }
    // The scan over ids 38 to 199 counts every id whose flags equal kParamReadOnly. The count must
    // come to exactly 15, so no id in that range outside this list may be read-only.
    const int32_t outputs[] = {42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 68, 69, 70, 79};
    int32_t readOnly = 0;
    for (int32_t id = 38; id < 200; ++id)
        if (getParameterFlags(id) == kParamReadOnly)
            ++readOnly;
    EXPECT_EQ(readOnly, static_cast<int32_t>(std::size(outputs)));
    for (int32_t id : outputs)
        EXPECT_EQ(getParameterFlags(id), kParamReadOnly) << id;
}

TEST(ParameterTable, UnknownIdsAnswerSafely)
{
    // Hosts and files pass unsigned 32-bit ids; they arrive here as any int.
    const int32_t ids[] = {-1, INT_MIN, INT_MAX, 115, 143, 156, 159, 180, static_cast<int32_t>(0xFFFFFFFFu)};
    // Every unknown id answers like an empty slot: "-" for both names, no steps, default 0 and no
    // flags. The list mixes negatives, the int extremes, ids past the last table id 114, and
    // 0xFFFFFFFF, which arrives as -1.
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(name(id), "-");
        EXPECT_EQ(shortName(id), "-");
        EXPECT_EQ(getParameterStepCount(id), 0);
        EXPECT_EQ(getParameterDefault(id), 0.0);
        EXPECT_EQ(getParameterFlags(id), 0);
    }
}

TEST(ParameterTable, NamesFitTheirBuffersAndNullBuffersAreIgnored)
{
    // From -2 to 199, short names must be at most 7 characters, and full names must leave room for
    // the terminating zero in kParameterNameSize.
    for (int32_t id = -2; id < 200; ++id) {
        EXPECT_LE(shortName(id).size(), 7u) << id;
        EXPECT_LT(name(id).size(), static_cast<size_t>(kParameterNameSize)) << id;
    }
    // Null output buffers must be ignored rather than written to; these calls pass by not
    // crashing.
    getParameterName(0, nullptr);
    getParameterShortName(0, nullptr);
}

} // namespace
