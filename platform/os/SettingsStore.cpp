// Process-wide settings store: the per-user file store unless a test puts another in its place.
#include "platform/os/SettingsStore.h"

#include "platform/os/FileSettingsStore.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace Kelvorn {
namespace {

std::atomic<SettingsStore*> gStoreOverride{nullptr};

// The default store is counted, not static: a host may release plug-in objects (whose destructors
// write settings) from its own exit handlers, after the library's static objects are gone. The
// static holder below is one user and every SettingsStoreUse another; the last one frees it. These
// globals have trivial destructors, so they stay usable during and after static destruction.
std::mutex gDefaultStoreMutex;
FileSettingsStore* gDefaultStore = nullptr;
int gDefaultStoreUses = 0;
bool gStaticsGone = false;

void releaseDefaultStore()
{
    const std::lock_guard<std::mutex> lock(gDefaultStoreMutex);
    if (gDefaultStoreUses > 0 && --gDefaultStoreUses == 0) {
        delete gDefaultStore;
        gDefaultStore = nullptr;
    }
}

struct DefaultStoreHolder {
    DefaultStoreHolder()
    {
        const std::lock_guard<std::mutex> lock(gDefaultStoreMutex);
        if (gDefaultStore == nullptr)
            gDefaultStore = new FileSettingsStore(defaultSettingsFolder());
        ++gDefaultStoreUses;
    }
    ~DefaultStoreHolder()
    {
        gStaticsGone = true;
        releaseDefaultStore();
    }
    DefaultStoreHolder(const DefaultStoreHolder&) = delete;
    DefaultStoreHolder& operator=(const DefaultStoreHolder&) = delete;
};

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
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
        if (home.empty())
            return {};
        base = home / ".config";
    }
    return base / "Kelvorn" / "Tavine";
}

SettingsStore& userSettingsStore()
{
    if (SettingsStore* store = gStoreOverride.load())
        return *store;
    {
        const std::lock_guard<std::mutex> lock(gDefaultStoreMutex);
        if (gDefaultStore != nullptr)
            return *gDefaultStore;
        // Only reached when a writer holds no SettingsStoreUse and runs after static destruction.
        if (gStaticsGone)
            return *(gDefaultStore = new FileSettingsStore(defaultSettingsFolder()));
    }
    // Built on first use, so that settings read while the library loads find it ready.
    static DefaultStoreHolder holder;
    const std::lock_guard<std::mutex> lock(gDefaultStoreMutex);
    return *gDefaultStore;
}

SettingsStoreUse::SettingsStoreUse()
{
    userSettingsStore(); // makes the default store (and its static holder) if it is not there yet
    const std::lock_guard<std::mutex> lock(gDefaultStoreMutex);
    if (gDefaultStore == nullptr)
        gDefaultStore = new FileSettingsStore(defaultSettingsFolder());
    ++gDefaultStoreUses;
}

SettingsStoreUse::~SettingsStoreUse()
{
    releaseDefaultStore();
}

void setUserSettingsStore(SettingsStore* store)
{
    gStoreOverride.store(store);
}

} // namespace Kelvorn
