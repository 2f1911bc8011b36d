// Display texts of every id family, with out-of-range and NaN values and a host-set locale.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The buffer is prefilled with 'x', so an expected empty text only matches if the function itself
// writes the terminating zero.
std::string text(int32_t id, double value)
{
    char out[kParameterValueTextSize];
    std::fill(std::begin(out), std::end(out), 'x');
    getParameterValueText(id, value, out);
    return out;
}

struct Case {
    int32_t id;
    double value;
    const char* text;
};

// Four-state ids take round(3v): 0.16 gives 0.48, state 0, and 0.17 gives 0.51, state 1. The id 3
// and 10 cases fit a straight line from -10 dB at 0 to 10 dB at 1, so 0.75 gives 5.0. Manual Tempo
// at 9/37 works out to 161.08, shown as 161.1. Delay Note and LFO Note read the same value from
// opposite ends: 22/59 gives "1/4" for delay but "7/8" for LFO, whose "1/4" sits at 37/59.
const Case kCases[] = {
    // Two-state switches: rounded, so 0.5 is already on.
    {0, 0.0, "Off"},
    {0, 0.49, "Off"},
    {0, 0.5, "On"},
    {7, 1.0, "On"},
    {37, 1.0, "On"},
    {8, 0.0, "Preset"},
    {8, 1.0, "Global"},
    {16, 0.0, "Dly"},
    {16, 1.0, "Clk"},
    {28, 0.0, "Positive"},
    {28, 1.0, "Negative"},
    // Thresholded switches: 0.5 and above.
    {31, 0.49, "Normal"},
    {31, 0.5, "Synchro"},
    {34, 0.0, "DAWTempo"},
    {34, 0.5, "ManualTempo"},
    {39, 0.0, "Music"},
    {39, 0.5, "Brenmar"},
    {40, 0.49, "Close"},
    {40, 0.5, "Open"},
    {41, 0.0, "Hide"},
    {41, 1.0, "Show"},
    // Four-state choices.
    {1, 0.16, "Clean"},
    {1, 0.17, "Legacy"},
    {1, 2.0 / 3.0, "Lims"},
    {1, 1.0, "Full"},
    {20, 0.0, "Forward"},
    {20, 1.0 / 3.0, "Backward"},
    {20, 1.0, "Bounce"},
    // Levels in dB.
    {3, 0.0, "-10.0"},
    {10, 1.0, "10.0"},
    {3, 0.75, "5.0"},
    {4, 0.0, "-oo"},
    {4, 0.0004, "-oo"},
    {4, 0.5, "0.0"},
    {5, 1.0, "12.0"},
    {11, 0.25, "-12.0"},
    {6, 0.75, "7.5"},
    {13, 1.0, "10.0"},
    {21, 0.0, "0.0"},
    {27, 0.33, "3.3"},
    // Delay time, notes and cutoff.
    {15, curves::delayTimeValue(250.0), "250"},
    {15, 1.0, "9600"},
    {15, 2.0, "9600"},
    {15, kNaN, "0"},
    {15, -1.0, "0"},
    {17, 0.0, "1/64 Triplet"},
    {17, 22.0 / 59.0, "1/4"},
    {17, 1.0, "9/1"},
    {32, 0.0, "9/1"},
    {32, 22.0 / 59.0, "7/8"},
    {32, 37.0 / 59.0, "1/4"},
    {32, kNaN, "9/1"},
    {24, 0.0, "2k0"},
    {24, 0.5, "6k0"},
    {24, 1.0, "18k0"},
    // Modulation.
    {26, 0.0, "0.50"},
    {26, 1.0, "1.50"},
    {29, 0.0, "sin"},
    {29, 0.004, "sin"},
    {29, 0.005, "-9.9"},
    {29, 0.25, "-5.0"},
    {29, 0.5, "env"},
    {29, 0.75, "5.0"},
    {29, 0.995, "sqr"},
    {30, 1.0, "10."},
    {30, 0.0, "0.10"},
    {30, 0.25, "0.32"},
    {33, 0.0, "-180"},
    {33, 0.5, "0"},
    {33, 1.0, "180"},
    // Manual tempo shows the tempo in use: 580v + 20 BPM.
    {35, 9.0 / 37.0, "161.1"},
    {35, 0.0, "20.0"},
    {35, 1.0, "600.0"},
    {35, 5.0, "600.0"},
    {36, 0.0, "Ext0"},
    {36, 1.0 / 3.0, "Ext33"},
    {36, 1.0, "Ext100"},
    // No text: the unused id, outputs, ids outside the table.
    {38, 1.0, ""},
    {42, 1.0, ""},
    {79, 1.0, ""},
    {114, 0.5, ""},
    {115, 1.0, ""},
    {159, 1.0, ""},
    {-1, 1.0, ""},
    {std::numeric_limits<int32_t>::max(), 1.0, ""},
};

TEST(ParameterValueText, EveryFamilyShowsItsText)
{
    for (const Case& c : kCases)
        EXPECT_EQ(text(c.id, c.value), c.text) << "id " << c.id << " at " << c.value;
}

// For ids -1 to 199, the NaN, huge, signed-zero, infinite and subnormal values must all give a
// text of at most 15 characters. A null buffer must be ignored.
TEST(ParameterValueText, ExtremeValuesGiveShortTextsForEveryId)
{
    const double values[] = {kNaN,
                             -1e300,
                             -0.0,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min()};
    for (int32_t id = -1; id < 200; ++id)
        for (double value : values)
            EXPECT_LT(text(id, value).size(), 16u) << id << " " << value;
    getParameterValueText(0, 1.0, nullptr);
}

// A locale whose decimal separator is a comma: an installed one, or one compiled into a scratch
// folder when the machine has the locale sources. Null when neither works.
class CommaLocale {
public:
    // The current locale name is copied into a string first, because the pointer setlocale returns
    // may be overwritten by the next setlocale call. Installed comma locales are tried first.
    // Failing that, de_DE is compiled with localedef into a fresh temporary folder, and LOCPATH
    // points the C library there.
    CommaLocale()
    {
        previous = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_ALL, name) != nullptr) {
                chosen = name;
                return;
            }
        char pattern[] = "/tmp/vt-locale-XXXXXX";
        // If the folder can't be made, chosen stays null and the test skips.
        if (mkdtemp(pattern) == nullptr)
            return;
        folder = pattern;
        const std::string command = "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
        // When localedef fails, chosen stays null. folder is already set, so the destructor still
        // removes the scratch folder.
        if (std::system(command.c_str()) != 0)
            return;
        setenv("LOCPATH", folder.c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr)
            chosen = "de_DE.UTF-8 (compiled)";
    }
    // Restores the locale saved on entry so later tests run in it again. LOCPATH and the scratch
    // folder are removed only when a folder was created.
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, previous.c_str());
        if (!folder.empty()) {
            unsetenv("LOCPATH");
            std::filesystem::remove_all(folder);
        }
    }
    // Names the locale in use for failure messages; it stays null when no comma locale could be
    // set.
    const char* chosen = nullptr;

private:
    std::string previous;
    std::string folder;
};

// A host may switch the numeric locale; "0,0" would be a wrong text.
TEST(ParameterValueText, IgnoresTheProcessLocale)
{
    CommaLocale locale;
    if (locale.chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma available";
    char probe[16];
    // Confirms that the C library itself now writes 1.5 as "1,5". A pass below then shows that the
    // value texts do not follow the process locale.
    std::snprintf(probe, sizeof probe, "%0.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale in use does not write a decimal comma";
    for (const Case& c : kCases)
        EXPECT_EQ(text(c.id, c.value), c.text) << "id " << c.id << " at " << c.value << " in " << locale.chosen;
}

} // namespace
