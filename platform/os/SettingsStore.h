// Per-user store of named binary values shared by every plug-in instance and host process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kelvorn {

// Named values that outlive every plug-in instance. Implementations must be safe to use from
// several processes at once: a write never loses another writer's different value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Stores bytes under name; false when the value could not be made durable.
    virtual bool writeValue(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    // The stored bytes, or nothing when the store or the value is missing or unreadable.
    virtual std::optional<std::vector<std::uint8_t>> readValue(const std::string& name) const = 0;
};

// The folder of the per-user store: $XDG_CONFIG_HOME (when absolute) else $HOME/.config, then
// Kelvorn/Tavine. Empty when neither variable nor the password database gives a home folder.
std::filesystem::path defaultSettingsFolder();

// The store the product uses; the file store in defaultSettingsFolder() unless replaced.
SettingsStore& userSettingsStore();
// Held by every object that may write settings from its destructor: the default store lives until
// the library's static objects are gone and the last SettingsStoreUse is destroyed, whichever is later.
class SettingsStoreUse {
public:
    SettingsStoreUse();
    ~SettingsStoreUse();
    SettingsStoreUse(const SettingsStoreUse&) = delete;
    SettingsStoreUse& operator=(const SettingsStoreUse&) = delete;
};

// Replaces the process-wide store (tests); nullptr restores the default. Not owned.
void setUserSettingsStore(SettingsStore* store);

} // namespace Kelvorn
