// Process-wide settings store: the per-user file store unless a test puts another in its place.
#include "platform/os/SettingsStore.h"

#include "platform/os/FileSettingsStore.h"

#include <atomic>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Kelvorn {
namespace {

std::atomic<SettingsStore*> gStoreOverride{nullptr};

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

} // namespace

std::filesystem::path defaultSettingsFolder()
{
    std::filesystem::path base;
    // Relative values of XDG_CONFIG_HOME are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const std::filesystem::path home = homeFolder();
        if (home.empty()) return {};
        base = home / ".config";
    }
    return base / "Kelvorn" / "Tavine";
}

SettingsStore& userSettingsStore()
{
    if (SettingsStore* store = gStoreOverride.load()) return *store;
    // Built on first use, so that settings read while the library loads find it ready.
    static FileSettingsStore store(defaultSettingsFolder());
    return store;
}

void setUserSettingsStore(SettingsStore* store)
{
    gStoreOverride.store(store);
}

} // namespace Kelvorn
