// Temporary home: a fresh folder, the environment pointed into it and back, the settings store installed.
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/os/SettingsStore.h"

namespace vt_test {

namespace fs = std::filesystem;

namespace {

// Returns nullopt for an unset variable, so the destructor can tell "was unset" apart from "was
// set" and restore either case exactly.
std::optional<std::string> getEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreEnv(const char* name, const std::optional<std::string>& value)
{
    // An unset variable is unset again rather than set to an empty value; the overwrite flag 1
    // replaces whatever the test left there.
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

} // namespace

// The old values are read in the initializer list, before the body's setenv calls change them.
TempHome::TempHome() : oldHome_(getEnv("HOME")), oldConfig_(getEnv("XDG_CONFIG_HOME"))
{
    std::string pattern = (fs::temp_directory_path() / "vt-home-XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place, which is why pattern must be a writable
    // string and root_ is taken from it only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary home folder: " + pattern);
    root_ = pattern;
    fs::create_directories(root_ / "Documents");
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / ".config").c_str(), 1);
    store_ = std::make_unique<Kelvorn::FileSettingsStore>(root_ / ".config" / "Kelvorn" / "Tavine");
    Kelvorn::setUserSettingsStore(store_.get());
}

TempHome::~TempHome()
{
    // The store is uninstalled before store_ is destroyed, so the process never keeps a pointer to
    // a freed store.
    Kelvorn::setUserSettingsStore(nullptr);
    restoreEnv("HOME", oldHome_);
    restoreEnv("XDG_CONFIG_HOME", oldConfig_);
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

} // namespace vt_test
