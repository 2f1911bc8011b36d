// A private home for a picture tool: HOME, XDG_CONFIG_HOME and the settings store point into a fresh
// folder, removed at exit, so the pictures neither read nor change the user's settings and presets.
#pragma once

#include "platform/os/FileSettingsStore.h"
#include "platform/os/SettingsStore.h"
#include "presets/GlobalSettings.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Kelvorn::presetbardemo {

class DemoHome {
public:
    DemoHome()
    {
        char pattern[] = "/tmp/vt-demo-home-XXXXXX";
        const char* made = mkdtemp(pattern);
        root = made != nullptr ? made : "";
        if (root.empty())
            return;
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / ".config").c_str(), 1);
        std::error_code error;
        std::filesystem::create_directories(root / "Documents", error);
        // The store and the GUI settings were taken from the real home when the program started.
        store = std::make_unique<FileSettingsStore>(root / ".config" / "Kelvorn" / "Tavine");
        setUserSettingsStore(store.get());
        readGuiGlobalSettings();
    }
    ~DemoHome()
    {
        if (store != nullptr)
            setUserSettingsStore(nullptr);
        std::error_code error;
        if (!root.empty())
            std::filesystem::remove_all(root, error);
    }
    DemoHome(const DemoHome&) = delete;
    DemoHome& operator=(const DemoHome&) = delete;

    std::filesystem::path root;

private:
    std::unique_ptr<FileSettingsStore> store;
};

} // namespace Kelvorn::presetbardemo
