// Module entry points: a reference count plus the handle of the loaded shared object.
#include "platform/vst3/ModuleEntry.h"

#include <dlfcn.h>

#include <atomic>

namespace {
std::atomic<int> gModuleReferences{0};
std::atomic<void*> gModuleHandle{nullptr};
std::atomic<void (*)()> gExitHandler{nullptr};
} // namespace

extern "C" {

SMTG_EXPORT_SYMBOL bool ModuleEntry(void* sharedLibraryHandle)
{
    // Only the first entry stores its handle; the handles of later nested entries are ignored.
    if (gModuleReferences.fetch_add(1) == 0)
        gModuleHandle.store(sharedLibraryHandle);
    return true;
}

SMTG_EXPORT_SYMBOL bool ModuleExit(void)
{
    // The compare-exchange loop decrements only while the count is positive, so extra or
    // concurrent exits never drive it below zero.
    int count = gModuleReferences.load();
    do {
        if (count <= 0)
            return false; // an exit without an entry changes nothing
    } while (!gModuleReferences.compare_exchange_weak(count, count - 1));
    // count holds the value before the decrement, so 1 means this call balanced the first entry.
    if (count == 1) {
        gModuleHandle.store(nullptr);
        if (auto handler = gExitHandler.load())
            handler();
    }
    return true;
}
}

namespace Kelvorn {

void* moduleHandle()
{
    return gModuleHandle.load();
}

int moduleReferenceCount()
{
    return gModuleReferences.load();
}

void setModuleExitHandler(void (*handler)())
{
    gExitHandler.store(handler);
}

std::string moduleFolder()
{
    Dl_info info{};
    // A function in this library resolves to the shared object holding it, not to the host
    // executable.
    if (dladdr(reinterpret_cast<void*>(&moduleReferenceCount), &info) == 0 || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    const auto slash = path.rfind('/');
    // A name without a slash gives "."; "a/b.so" gives "a".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace Kelvorn
