// Global settings shared by every instance, kept in the per-user settings store.
#include "presets/GlobalSettings.h"

#include "parameters/ParameterId.h"
#include "platform/os/SettingsStore.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Defaults in force until readGuiGlobalSettings runs.
std::int32_t gHintsEnabled = 1;
std::int32_t gZoomPercent = 100;

namespace {

constexpr double kHintsDefault = 1.0;
// 0.1 × kSettingToZoom gives factor 1.0, so 100 % when nothing is stored.
constexpr double kZoomSettingDefault = 0.1; // factor 1.0 x 0.1
constexpr double kZoomToSetting = 0.1;      // stored = factor x 0.1, so 4.0 fits as 0.4
constexpr double kSettingToZoom = 10.0;
constexpr std::size_t kManualPathMaxBytes = 1024;
const char* const kClipboardValueName = "MemoA";
const char* const kManualPathValueName = "ManualPath";

// snprintf truncates into the 33-byte buffer, so the name never overruns it.
std::string settingName(std::int32_t index)
{
    char name[33];
    std::snprintf(name, sizeof name, "Tavine: %d", static_cast<int>(index));
    return name;
}

} // namespace

// The value is narrowed to float with no range check; a value outside 0..1 is stored but later
// refused by readGlobalSetting.
bool writeGlobalSetting(std::int32_t index, double value)
{
    // Little-endian float, as every supported target stores it.
    const float stored = static_cast<float>(value);
    std::uint8_t bytes[sizeof stored];
    std::memcpy(bytes, &stored, sizeof stored);
    return Kelvorn::userSettingsStore().writeValue(settingName(index), bytes);
}

bool readGlobalSetting(std::int32_t index, double* value)
{
    if (value == nullptr)
        return false;
    const auto bytes = Kelvorn::userSettingsStore().readValue(settingName(index));
    if (!bytes || bytes->size() != sizeof(float))
        return false;
    float stored;
    std::memcpy(&stored, bytes->data(), sizeof stored);
    // NaN fails both tests, so it leaves the default as well.
    if (!(stored >= 0.0f && stored <= 1.0f))
        return false;
    *value = stored;
    return true;
}

void clampZoom(double* factor)
{
    if (factor == nullptr)
        return;
    // E.g. 0 or NaN becomes 1.0, 0.5 becomes 0.7, 5.0 becomes 4.0, and 1.2 stays.
    if (!(*factor > 0.01))
        *factor = 1.0; // also catches NaN
    if (*factor < 0.7)
        *factor = 0.7;
    if (*factor > 4.0)
        *factor = 4.0;
}

std::int32_t zoomPercentFromFactor(double factor)
{
    clampZoom(&factor);
    // Rounds half up: 1.256 gives 125.6 + 0.5 = 126.1, truncated to 126.
    return static_cast<std::int32_t>(factor * 100.0 + 0.5);
}

double zoomFactorFromPercent(std::int32_t percent)
{
    // A percent of 1 or less gives a factor of 0.01 or less, which clampZoom treats as unset: 0 %
    // comes back as 1.0, not 0.7.
    double factor = percent * 0.01;
    clampZoom(&factor);
    return factor;
}

bool writeZoomSetting(std::int32_t percent)
{
    // E.g. 150 % becomes factor 1.5, stored as 0.15.
    return writeGlobalSetting(kZoomSetting, zoomFactorFromPercent(percent) * kZoomToSetting);
}

void readGuiGlobalSettings()
{
    double hints = kHintsDefault;
    readGlobalSetting(kHintsSetting, &hints);
    // Truncation means only a stored 1.0 keeps hints on; a stored 0.6 gives 0.
    gHintsEnabled = static_cast<std::int32_t>(hints);

    double zoom = kZoomSettingDefault;
    readGlobalSetting(kZoomSetting, &zoom);
    // A stored 0.15 gives factor 1.5, hence 150 %; a failed read keeps 0.1, hence 100 %.
    gZoomPercent = zoomPercentFromFactor(zoom * kSettingToZoom);
}

// The chunk bytes are stored as given, without any check of their content.
bool writeClipboardValue(std::span<const std::uint8_t> chunk)
{
    return Kelvorn::userSettingsStore().writeValue(kClipboardValueName, chunk);
}

std::optional<std::vector<std::uint8_t>> readClipboardValue()
{
    return Kelvorn::userSettingsStore().readValue(kClipboardValueName);
}

std::string readManualPath()
{
    const auto bytes = Kelvorn::userSettingsStore().readValue(kManualPathValueName);
    if (!bytes)
        return {};
    std::string path(bytes->begin(), bytes->end());
    // Cut at the first NUL; with none, find returns npos and the whole string is kept.
    path = path.substr(0, path.find('\0'));
    if (path.size() > kManualPathMaxBytes)
        path.resize(kManualPathMaxBytes);
    return path;
}
