// A temporary home for one test: HOME and XDG_CONFIG_HOME point into a fresh folder with the settings store.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/FileSettingsStore.h"

namespace vt_test {

// The folder holds an empty Documents folder; the real home is never touched. The environment and the
// process's settings store are restored, and the folder removed, when the home goes.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path userPresetFolder() const
    {
        return root_ / "Documents" / "Kelvorn" / "User Presets" / "Vantor Tavine";
    }
    Kelvorn::FileSettingsStore& store() { return *store_; }

private:
    std::filesystem::path root_;
    std::optional<std::string> oldHome_, oldConfig_;
    std::unique_ptr<Kelvorn::FileSettingsStore> store_;
};

} // namespace vt_test
