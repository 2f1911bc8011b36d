// Shared test support for the preset trees and manager: a temporary home and settings folder, a
// controller that records edits, a hand-driven clock and a writer of preset files.
#pragma once

#include "parameters/QelMasterController.h"
#include "platform/os/FileSettingsStore.h"
#include "platform/os/TickClock.h"
#include "presets/QelPresetProgram.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt_test {

namespace fs = std::filesystem;

class FakeClock final : public Kelvorn::TickClock {
public:
    uint32_t now = 1000;
    uint32_t nowMs() const override { return now; }
};

// Records every editParameter call; echoes each one to the manager as the controller binding does.
class RecordingController final : public QelMasterController {
public:
    std::vector<std::pair<int32_t, double>> edits;
    QelPresetManager* echoTo = nullptr;

    void editParameter(int32_t id, double value) override;
    void writeGlobalSetting(int32_t, double) override {}
    void readGlobalSetting(int32_t, double*) override {}
    QelPresetManager* getPresetManager() override { return echoTo; }
    QelBaseParametersController* getParametersController() override { return nullptr; }

    // Ids of the edits in order, and the value last sent for an id (NaN when never sent).
    std::vector<int32_t> editIds() const;
    double lastValue(int32_t id) const;
};

// A program with a name and every value set from a simple pattern, all within 0..1.
QelPresetProgram makeProgram(const char* name, float base);
// Writes a single-preset chunk of program to path (folders created).
void writePresetFileAt(const fs::path& path, const QelPresetProgram& program);
void touchFile(const fs::path& path);

} // namespace vt_test
