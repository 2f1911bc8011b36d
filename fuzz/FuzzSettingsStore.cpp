// Fuzz target: the settings store's file parser on any text, and its writer's text read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/os/FileSettingsStore.h"

using Kelvorn::FileSettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = FileSettingsStore::parseStore(text);
    if (!values)
        return 0;
    for (const auto& [name, bytes] : *values)
        if (!FileSettingsStore::isValidName(name))
            std::abort();
    // Whatever was accepted must survive being written and read again unchanged.
    const auto again = FileSettingsStore::parseStore(FileSettingsStore::formatStore(*values));
    if (!again || *again != *values)
        std::abort();
    return 0;
}
