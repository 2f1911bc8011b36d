// Opens a file, folder or link with the desktop's preferred application (xdg-open on Linux).
#pragma once

#include <string>

namespace Kelvorn {

// Starts `launcher target` from an argument list (never through a shell) and returns true when the
// launcher reports success. A launcher that is still running after `waitMs` (some desktops keep it
// in the foreground while the application runs) counts as success; it is reaped by a later call or
// when the library unloads. `launcher` is looked up on PATH; tests pass their own. UI thread only.
bool openWithDesktop(const std::string& target, const std::string& launcher = "xdg-open", int waitMs = 3000);

} // namespace Kelvorn
