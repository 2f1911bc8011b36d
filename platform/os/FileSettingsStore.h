// Settings store kept in one text file per folder, replaced atomically under an advisory lock.
#pragma once

#include "platform/os/SettingsStore.h"

#include <chrono>
#include <map>

namespace Kelvorn {

// Layout of the folder: "settings" (a header line, then one "name<TAB>hex bytes" line per value)
// and "settings.lock" (only ever locked, never written). Writers lock, re-read, merge their one
// value, write a temporary file beside the store, flush it and rename it over the store, so two
// processes writing different values keep both. Readers take no lock: they always see a whole
// store, old or new. A missing, empty or garbled file reads as an empty store.
class FileSettingsStore final : public SettingsStore {
public:
    using ValueMap = std::map<std::string, std::vector<std::uint8_t>>;

    explicit FileSettingsStore(std::filesystem::path folder,
                               std::chrono::milliseconds lockTimeout = std::chrono::milliseconds(1000));

    bool writeValue(const std::string& name, std::span<const std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> readValue(const std::string& name) const override;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path storeFile() const;

    // The whole store as text and back; parseStore gives nothing for garbled text.
    static std::string formatStore(const ValueMap& values);
    static std::optional<ValueMap> parseStore(std::string_view text);
    // Names are single lines without tabs, so that the text form stays unambiguous.
    static bool isValidName(const std::string& name);

private:
    ValueMap readAll() const;

    std::filesystem::path folder_;
    std::chrono::milliseconds lockTimeout_;
};

} // namespace Kelvorn
