// A private home for a picture tool: HOME and XDG_CONFIG_HOME point into a fresh folder, removed at exit,
// so the pictures neither read nor change the user's settings and presets.
#pragma once

#include <cstdlib>
#include <filesystem>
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
    }
    ~DemoHome()
    {
        std::error_code error;
        if (!root.empty())
            std::filesystem::remove_all(root, error);
    }
    DemoHome(const DemoHome&) = delete;
    DemoHome& operator=(const DemoHome&) = delete;

    std::filesystem::path root;
};

} // namespace Kelvorn::presetbardemo
