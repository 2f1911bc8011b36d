// Tests of the global settings: float settings, GUI settings at load, zoom rounding, stored values.
#include "presets/GlobalSettings.h"

#include "platform/os/FileSettingsStore.h"
#include "tests/platform/os/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Each test gets its own settings store in a fresh temp folder. The store is installed as the user
// store before the test and removed afterwards, so no test sees another test's values.
class GlobalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Kelvorn::setUserSettingsStore(&store);
        // -7 is a value the reader never produces, so a test can tell whether
        // readGuiGlobalSettings wrote the globals.
        gHintsEnabled = -7;
        gZoomPercent = -7;
    }
    // Clears the global pointer before the fixture destroys store.
    void TearDown() override { Kelvorn::setUserSettingsStore(nullptr); }

    // Writes bytes under a raw key, bypassing writeGlobalSetting's float encoding. "Tavine: 41" is
    // the key readGlobalSetting(41) looks up, as the check on "Tavine: 145" after writeZoomSetting
    // shows.
    void storeRaw(const char* name, std::vector<std::uint8_t> bytes) { ASSERT_TRUE(store.writeValue(name, bytes)); }
    // Copies the float in native byte order, as the stored setting bytes are compared.
    static std::vector<std::uint8_t> floatBytes(float value)
    {
        std::vector<std::uint8_t> bytes(4);
        std::memcpy(bytes.data(), &value, 4);
        return bytes;
    }

    // temp is declared before store, so the folder exists when store is built and outlives it.
    Kelvorn::testing::TempFolder temp;
    Kelvorn::FileSettingsStore store{temp.path() / "Kelvorn" / "Tavine"};
};

TEST_F(GlobalSettingsTest, EmptyStoreGivesHintsOnAndZoom100)
{
    readGuiGlobalSettings();
    EXPECT_EQ(gHintsEnabled, 1);
    EXPECT_EQ(gZoomPercent, 100);
}

TEST_F(GlobalSettingsTest, StoredSettingsGiveHintsAndZoomAtLoad)
{
    struct Case {
        double hints;
        int hintsEnabled;
        double zoom;
        int percent;
    };
    // The stored zoom times 10 gives the factor: 0.125 gives 1.25, which is 125 %, and 0.15 gives
    // 150 %. Any hints value below 1.0 turns hints off.
    const Case cases[] = {
        {1.0, 1, 0.125, 125},  {0.7, 0, 0.05, 70}, // truncation; factor 0.5 clamped up
        {0.9, 0, 0.5, 400},                        // factor 5.0 clamped down
        {0.0, 0, 0.0005, 100},                     // factor 0.005 means unset
        {1.0, 1, 0.0, 100},    {1.0, 1, 0.15, 150},
        {1.0, 1, 1.5, 100}, // outside 0..1: never read back, so the default stays
    };
    // The globals are not reset between cases. The last row therefore shows that a rejected value
    // restores 100 rather than keeping the 150 from the row before.
    for (const Case& c : cases) {
        ASSERT_TRUE(writeGlobalSetting(143, c.hints));
        ASSERT_TRUE(writeGlobalSetting(145, c.zoom));
        readGuiGlobalSettings();
        EXPECT_EQ(gHintsEnabled, c.hintsEnabled) << c.hints;
        EXPECT_EQ(gZoomPercent, c.percent) << c.zoom;
    }
}

TEST_F(GlobalSettingsTest, ReadKeepsTheDefaultUnlessExactlyFourBytesWithinRange)
{
    ASSERT_TRUE(writeGlobalSetting(39, 1.0));
    double value = 0.25;
    EXPECT_TRUE(readGlobalSetting(39, &value));
    EXPECT_EQ(value, 1.0);

    const std::vector<std::vector<std::uint8_t>> rejected = {
        {}, {0, 0, 0}, {0, 0, 0x80, 0x3f, 0}, floatBytes(-1.0f), floatBytes(1.0001f), floatBytes(NAN)};
    for (const auto& bytes : rejected) {
        storeRaw("Tavine: 41", bytes);
        value = 0.25;
        EXPECT_FALSE(readGlobalSetting(41, &value)) << bytes.size();
        EXPECT_EQ(value, 0.25);
    }
    EXPECT_FALSE(readGlobalSetting(40, &value)); // never written
    EXPECT_EQ(value, 0.25);
    // A null output gives false even though setting 39 holds a valid value.
    EXPECT_FALSE(readGlobalSetting(39, nullptr));
}

TEST_F(GlobalSettingsTest, ZoomRoundsThroughPercent)
{
    struct Case {
        double factor;
        int percent;
    };
    // 0.69 rounds to 70 rather than truncating to 69, 4.01 clamps to 400, and NaN and the tiny
    // factor give the 100 default.
    for (const Case& c : {Case{0.005, 100}, Case{0.69, 70}, Case{1.25, 125}, Case{4.01, 400}, Case{NAN, 100}})
        EXPECT_EQ(zoomPercentFromFactor(c.factor), c.percent) << c.factor;
    EXPECT_DOUBLE_EQ(zoomFactorFromPercent(125), 1.25);
    // Percent 0 maps to the 1.0 default, and 900 clamps to 4.0.
    EXPECT_DOUBLE_EQ(zoomFactorFromPercent(0), 1.0);
    EXPECT_DOUBLE_EQ(zoomFactorFromPercent(900), 4.0);

    // Every percent survives the trip through the stored float.
    for (int percent = 70; percent <= 400; ++percent) {
        ASSERT_TRUE(writeZoomSetting(percent));
        readGuiGlobalSettings();
        ASSERT_EQ(gZoomPercent, percent);
    }
    ASSERT_TRUE(writeZoomSetting(125));
    EXPECT_EQ(store.readValue("Tavine: 145"), floatBytes(0.125f));
}

TEST_F(GlobalSettingsTest, ClipboardAndManualPath)
{
    EXPECT_FALSE(readClipboardValue().has_value());
    const std::vector<std::uint8_t> chunk(1425, 0xAB);
    ASSERT_TRUE(writeClipboardValue(chunk));
    EXPECT_EQ(readClipboardValue(), chunk);

    // The path is empty when unset. Reading stops at the first zero byte and keeps at most 1024
    // bytes.
    EXPECT_EQ(readManualPath(), "");
    storeRaw("ManualPath", {'/', 'm', '.', 'p', 'd', 'f', 0, 'x'});
    EXPECT_EQ(readManualPath(), "/m.pdf");
    storeRaw("ManualPath", std::vector<std::uint8_t>(3000, 'a'));
    EXPECT_EQ(readManualPath().size(), 1024u);
}

TEST_F(GlobalSettingsTest, FailedWritesAreReported)
{
    // Folders cannot be created under /proc, so every write through this store fails. TearDown
    // still resets the pointer afterwards.
    Kelvorn::FileSettingsStore unusable{"/proc/vt-no-such-folder"};
    Kelvorn::setUserSettingsStore(&unusable);
    EXPECT_FALSE(writeGlobalSetting(39, 1.0));
    EXPECT_FALSE(writeZoomSetting(100));
    EXPECT_FALSE(writeClipboardValue(std::vector<std::uint8_t>(5, 0)));
}

} // namespace
