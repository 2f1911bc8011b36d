// Tests of the factory bank and the designer table.
#include "presets/FactoryBank.h"
#include "parameters/LegacyConversion.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <regex>
#include <set>
#include <string>

namespace {

// Holds the three outputs of one factory preset. The name is copied into std::string so a Preset
// can be returned by value.
struct Preset {
    std::string name;
    double values[kPresetParameterCount];
    QelFactoryPresetInfo info;
};

Preset preset(int32_t index)
{
    Preset p{};
    char name[kPresetNameSize];
    getFactoryPreset(index, p.values, name, &p.info);
    p.name = name;
    return p;
}

// The loop covers kBankProgramCount rather than kFactoryPresetCount, so the Init slots past the
// factory presets are counted as kCategoryBasic and designer 9. Both expected tables sum to 134,
// so they must change together with the bank size.
TEST(FactoryBank, CountsPerCategoryAndDesigner)
{
    int categories[kPresetCategoryCount] = {};
    int designers[kPresetDesignerCount] = {};
    for (int32_t index = 0; index < kBankProgramCount; ++index) {
        const Preset p = preset(index);
        // The range checks are ASSERTs because an out-of-range category or designer would index
        // outside the counting arrays below.
        ASSERT_GE(p.info.category, 0);
        ASSERT_LT(p.info.category, kPresetCategoryCount);
        ASSERT_GE(p.info.designer, 0);
        ASSERT_LT(p.info.designer, kPresetDesignerCount);
        ++categories[p.info.category];
        ++designers[p.info.designer];
    }
    const int expectedCategories[] = {17, 21, 17, 2, 7, 3, 2, 6, 15, 23, 21};
    const int expectedDesigners[] = {11, 7, 13, 8, 9, 29, 11, 6, 6, 34};
    for (int c = 0; c < kPresetCategoryCount; ++c)
        EXPECT_EQ(categories[c], expectedCategories[c]) << "category " << c;
    for (int d = 0; d < kPresetDesignerCount; ++d)
        EXPECT_EQ(designers[d], expectedDesigners[d]) << "designer " << d;
}

TEST(FactoryBank, NamesAtTheEdgesOfTheTable)
{
    struct Case {
        int32_t index;
        const char* name;
        int32_t category;
        int32_t designer;
    };
    // Most rows sit on either side of a change of category or designer, for example 17/18, 45/46,
    // 93/94, 108/109 and 125/126. Moving or inserting a preset therefore shows up here.
    const Case cases[] = {
        {0, "Default", kCategoryBasic, 9},
        {1, "Default Legacy", kCategoryLegacy, 9},
        {17, "16th slapback", kCategoryLegacy, 9},
        {18, "50ms delay", kCategoryBasic, 5},
        {20, "250ms delay", kCategoryBasic, 9},
        {45, "Rotary", kCategoryVibrato, 9},
        {46, "1-16 Filtered Dub", kCategoryClassic, 0},
        {54, "EchoPercTripletRevTwist", kCategoryDirection, 0},
        {52, "1-8T Filtered Dub rpter", kCategoryClassic, 0},
        {93, "UpModTail", kCategoryFx, 4},
        {94, "distorted vibrato agtr", kCategoryDirection, 5},
        {108, "trembling reverb voc", kCategoryFx, 5},
        {109, "backward 1-2", kCategoryDirection, 6},
        {125, "Vocal 1:4 Tamed", kCategoryBasic, 7},
        {126, "Angry Slap", kCategoryDirection, 8},
        {131, "Zagros Chorus", kCategoryChorus, 8},
    };
    for (const Case& c : cases) {
        const Preset p = preset(c.index);
        EXPECT_EQ(p.name, c.name) << c.index;
        EXPECT_EQ(p.info.category, c.category) << c.index;
        EXPECT_EQ(p.info.designer, c.designer) << c.index;
    }
    std::set<std::string> names;
    // The loop stops at kFactoryPresetCount, so the repeated "Init" of the slots beyond is not
    // counted as a duplicate. The limit of 23 leaves room for the terminator;
    // "EchoPercTripletRevTwist" at index 54 is exactly 23 characters.
    for (int32_t index = 0; index < kFactoryPresetCount; ++index) {
        const Preset p = preset(index);
        EXPECT_LE(p.name.size(), 23u) << index;
        EXPECT_TRUE(names.insert(p.name).second) << "duplicate " << p.name;
    }
}

TEST(FactoryBank, InitForIndicesOutsideTheFactoryPresets)
{
    // Indices past either end of the table, down to INT32_MIN, all fall back to Init, with every
    // value at getParameterDefault and designer 9.
    for (int32_t index : {132, 133, 500, -1, INT32_MIN}) {
        const Preset p = preset(index);
        EXPECT_EQ(p.name, "Init") << index;
        EXPECT_EQ(p.info.category, kCategoryBasic);
        EXPECT_EQ(p.info.designer, 9);
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            EXPECT_EQ(p.values[id], getParameterDefault(id));
    }
    // Null outputs are skipped; a lone output is still filled.
    QelFactoryPresetInfo info{-1, -1};
    // info starts at -1, so the category check shows that the call wrote info even with the values
    // and name outputs null.
    getFactoryPreset(54, nullptr, nullptr, &info);
    EXPECT_EQ(info.category, kCategoryDirection);
    char name[kPresetNameSize];
    getFactoryPreset(54, nullptr, name, nullptr);
    EXPECT_STREQ(name, "EchoPercTripletRevTwist");
}

TEST(FactoryBank, TheFiveExactPresets)
{
    // Index 0 must match the current defaults and index 1 the legacy defaults exactly. The other
    // three presets are compared with literal tables.
    const Preset defaults = preset(0), legacy = preset(1);
    for (int32_t id = 0; id < kPresetParameterCount; ++id) {
        EXPECT_EQ(defaults.values[id], getParameterDefault(id)) << id;
        EXPECT_EQ(legacy.values[id], getLegacyDefault(id)) << id;
    }
    // EXPECT_EQ rather than NEAR: the stored values must be these exact double literals, for
    // example 0.333333 and not 1/3.
    const double wiper[] = {0.75, 0.333333, 1,        0.5,  0.6, 0.3885,   0.5,  0,        0.5,  0,
                            0.5,  0.5,      0.5,      0.5,  0,   0.000115, 0.25, 0.644068, 0.25, 0.75,
                            0,    0.9975,   0.25,     0.75, 0.5, 0,        0.5,  0.775,    1,    0,
                            0,    0,        0.627119, 0.5,  0,   0.5,      0,    0};
    const double delay50[] = {1,   1, 1,        0.5, 0.5,      0.5, 0.701739, 0,       0.5, 0,   0.5, 0.5, 0.5,
                              0.5, 0, 0.005208, 0,   0.372881, 0,   0,        0,       0,   0,   0,   0.5, 0,
                              0.5, 0, 0,        0.5, 0,        0,   0.711976, 0.86087, 0,   0.5, 0,   0};
    const double wornTape[] = {1,        0.666667, 0,        0.09769, 0.5,      0.5,      1,   0,        0.5, 0.5,
                               0.5,      0.5,      0.5,      0.5,     0,        0.026042, 1,   0.322034, 1,   0,
                               0,        0.5,      0,        1,       0.097849, 0,        0.5, 0.206227, 0,   0.318173,
                               0.323217, 0,        0.702357, 0.5,     0.5,      0.5,      0,   0};
    struct Case {
        int32_t index;
        const char* name;
        const double* values;
    };
    for (const Case& c : {Case{2, "wiper", wiper}, Case{18, "50ms delay", delay50}, Case{42, "Worn Tape", wornTape}}) {
        const Preset p = preset(c.index);
        EXPECT_EQ(p.name, c.name);
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            EXPECT_EQ(p.values[id], c.values[id]) << c.name << " " << id;
    }
}

// The designed presets do what their names and categories promise.
TEST(FactoryBank, PresetsSoundLikeTheirNames)
{
    // milliseconds finds "250ms" or "50 ms" anywhere in a name. noteLine matches only whole names
    // such as "1-16 delay line".
    const std::regex milliseconds(R"((\d+) ?ms)");
    const std::regex noteLine(R"(^1-(\d+) (delay line|filtered fb)$)");
    for (int32_t index = 0; index < kFactoryPresetCount; ++index) {
        const Preset p = preset(index);
        const double* v = p.values;
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            ASSERT_TRUE(v[id] >= 0.0 && v[id] <= 1.0) << p.name << " id " << id;
        EXPECT_GE(v[kProcess], 0.5) << p.name;
        EXPECT_LT(v[kBypass], 0.5) << p.name;

        // Lowercase copy for case-insensitive searches. Each char is cast to unsigned char because
        // std::tolower on a negative char is undefined.
        std::string lower = p.name;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::smatch match;
        // Applies only to free-running presets, with clock mode below 0.5. For example, "250ms
        // delay" at index 20 must give delayTimeMs of 250 within 1e-6. Index 18 is left out.
        if (index != 18 && std::regex_search(p.name, match, milliseconds) && v[kDelayClockMode] < 0.5) {
            EXPECT_NEAR(curves::delayTimeMs(v[kDelayTime]), std::stod(match[1]), 1e-6) << p.name;
        }
        if (std::regex_search(p.name, match, noteLine)) {
            char text[kParameterValueTextSize];
            // The note must print as "1/N" for the N in the name, and clock mode must be exactly
            // 1.0.
            getParameterValueText(kDelayNote, v[kDelayNote], text);
            EXPECT_EQ(v[kDelayClockMode], 1.0) << p.name;
            EXPECT_EQ(std::string(text), "1/" + match[1].str()) << p.name;
        }
        // Rounds a normalised value to one of four steps, 0..3. For example, 0.333333 gives
        // 1.499999, which truncates to 1, and 0.666667 gives 2.500001, which truncates to 2.
        const int direction = static_cast<int>(3 * v[kDirectionMode] + 0.5);
        if (lower.find("reverse") != std::string::npos) {
            EXPECT_EQ(direction, 2) << p.name;
        }
        if (lower.find("backward") != std::string::npos) {
            EXPECT_EQ(direction, 1) << p.name;
        }
        if (lower.find("bounce") != std::string::npos) {
            EXPECT_EQ(direction, 3) << p.name;
        }
        const int mode = static_cast<int>(3 * v[kProcessingMode] + 0.5);
        if (lower.find("legacy") != std::string::npos || p.info.category == kCategoryLegacy) {
            EXPECT_EQ(mode, 1) << p.name;
        }
        // Tape and distorted presets must drive the input above half, except Worn Tape at index
        // 42. Those without "legacy" in the name must also use mode step 3.
        if (index != 42 && (p.info.category == kCategoryTape || p.info.category == kCategoryDistorted)) {
            EXPECT_GT(v[kInput], 0.5) << p.name;
            if (lower.find("legacy") == std::string::npos) {
                EXPECT_EQ(mode, 3) << p.name;
            }
        }
        // Chorus, flanger and vibrato presets must be free-running, at 30 ms or less, with some
        // depth.
        if (p.info.category == kCategoryChorus || p.info.category == kCategoryFlanger ||
            p.info.category == kCategoryVibrato) {
            EXPECT_EQ(v[kDelayClockMode], 0.0) << p.name;
            EXPECT_LE(curves::delayTimeMs(v[kDelayTime]), 30.0) << p.name;
            EXPECT_GT(v[kDepth], 0.0) << p.name;
        }
        // A "reverb" name needs a short delay with feedback of at least 0.7, the hi cut at exactly
        // 1.0 and some modulation depth.
        if (lower.find("reverb") != std::string::npos) {
            EXPECT_LE(curves::delayTimeMs(v[kDelayTime]), 80.0) << p.name;
            EXPECT_GE(v[kFeedback], 0.7) << p.name;
            EXPECT_EQ(v[kHiCut], 1.0) << p.name;
            EXPECT_GT(v[kDepth], 0.0) << p.name;
        }
    }
}

TEST(PresetDesigners, TableRowsAndOutOfRange)
{
    const int32_t logos[] = {90061, 90033, 90014, 90017, 90068, 90063, 90064, 90015, 90067, 90001};
    for (int32_t row = 0; row < kPresetDesignerCount; ++row) {
        QelPresetDesigner designer{};
        getPresetDesigner(row, &designer);
        EXPECT_EQ(designer.logo, logos[row]);
        EXPECT_GT(std::strlen(designer.name), 0u);
        EXPECT_EQ(std::string(designer.link).rfind("https://kelvorn.example", 0), 0u) << designer.link;
    }
    QelPresetDesigner maker{};
    // Row 9 is the designer index carried by Default, Init and many of the edge presets above.
    getPresetDesigner(9, &maker);
    EXPECT_STREQ(maker.name, "Kelvorn");

    // Every field is preset first, to show which ones the call writes for rows outside 0..9. The
    // name is cleared and the logo zeroed, while the link keeps what the caller put there.
    for (int32_t row : {10, -1}) {
        QelPresetDesigner designer{};
        std::strcpy(designer.name, "keep?");
        std::strcpy(designer.link, "kept");
        designer.logo = 5;
        getPresetDesigner(row, &designer);
        EXPECT_STREQ(designer.name, "");
        EXPECT_STREQ(designer.link, "kept");
        EXPECT_EQ(designer.logo, 0);
    }
    // A null output must be accepted without any write.
    getPresetDesigner(0, nullptr);
}

} // namespace
