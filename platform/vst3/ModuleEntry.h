// The Linux module entry points of a VST 3 bundle and the module's own handle and folder.
#pragma once

#include "pluginterfaces/base/fplatform.h"

#include <string>

extern "C" {
// Called by the host right after loading the module; counts module references.
SMTG_EXPORT_SYMBOL bool ModuleEntry(void* sharedLibraryHandle);
// Called by the host before unloading; false when there is no matching ModuleEntry.
SMTG_EXPORT_SYMBOL bool ModuleExit(void);
}

namespace Kelvorn {

// The handle given to the first ModuleEntry; null outside ModuleEntry..ModuleExit.
void* moduleHandle();
// The folder holding the loaded shared object ("" when it cannot be found).
std::string moduleFolder();
// Number of ModuleEntry calls not yet matched by ModuleExit.
int moduleReferenceCount();
// Called once when the last ModuleExit balances the first ModuleEntry (module-wide objects let go there).
void setModuleExitHandler(void (*handler)());

} // namespace Kelvorn
