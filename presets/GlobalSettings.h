// Global settings shared by every instance: numbered float settings, the GUI zoom and hints, the
// clipboard chunk and the user manual's path, all kept in the per-user settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Stores value as a 4-byte float under "Tavine: <index>"; false when the store could not be written.
bool writeGlobalSetting(std::int32_t index, double value);
// Sets *value to the stored float only when exactly 4 bytes are stored and they lie within 0..1,
// so the caller's default survives anything else; true when *value was set.
bool readGlobalSetting(std::int32_t index, double* value);

// Hints on (1) or off (0) and the GUI zoom in percent; read when the library loads.
extern std::int32_t gHintsEnabled;
extern std::int32_t gZoomPercent;

// A factor of 0.01 or less means "unset" (1.0); then limited to 0.7..4.0. In place.
void clampZoom(double* factor);
// The clamped factor in whole percent: (int)(factor x 100 + 0.5).
std::int32_t zoomPercentFromFactor(double factor);
// A percent back as a clamped factor (what the preset manager's getZoom gives).
double zoomFactorFromPercent(std::int32_t percent);
// Stores a zoom percent as the setting (factor x 0.1, so 0.7..4.0 fits into 0..1).
bool writeZoomSetting(std::int32_t percent);
// Sets gHintsEnabled (default on, truncated) and gZoomPercent (default 100 %) from the store.
void readGuiGlobalSettings();

// The clipboard chunk shared between instances ("MemoA").
bool writeClipboardValue(std::span<const std::uint8_t> chunk);
std::optional<std::vector<std::uint8_t>> readClipboardValue();
// The user manual's path ("ManualPath"): at most 1024 bytes, empty when none is stored.
std::string readManualPath();
