// Loading a VST 3 bundle with dlopen and calling its module entry points in the documented order.
#include "tools/host/PluginModule.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstring>

namespace Kelvorn::Host {

using namespace Steinberg;

std::string PluginModule::binaryPath(const std::string& path)
{
    struct stat info {};
    // A path that is not a directory, or cannot be examined, is taken as the library itself.
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return path;
    std::string bundle = path;
    // Trailing slashes are stripped so the last component names the bundle. A lone '/' is kept.
    while (bundle.size() > 1 && bundle.back() == '/')
        bundle.pop_back();
    std::string name = bundle.substr(bundle.rfind('/') + 1);
    // Example: /x/Foo.vst3/ gives /x/Foo.vst3/Contents/x86_64-linux/Foo.so. A name without the
    // suffix, or exactly .vst3, is used whole.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".vst3") == 0)
        name.resize(name.size() - 5);
    return bundle + "/Contents/x86_64-linux/" + name + ".so";
}

std::unique_ptr<PluginModule> PluginModule::load(const std::string& path, std::string& error)
{
    const std::string binary = binaryPath(path);
    // RTLD_NOW resolves every symbol at load, so unresolved ones fail here. RTLD_LOCAL keeps the
    // library's symbols out of later lookups.
    void* library = dlopen(binary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        error = "cannot load " + binary + ": " + (reason ? reason : "unknown error");
        return nullptr;
    }
    using Entry = bool (*)(void*);
    using Exit = bool (*)();
    using GetFactory = IPluginFactory* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(library, "ModuleEntry"));
    auto exit = reinterpret_cast<Exit>(dlsym(library, "ModuleExit"));
    auto getFactory = reinterpret_cast<GetFactory>(dlsym(library, "GetPluginFactory"));
    if (!entry || !exit || !getFactory) {
        error = binary + " lacks ModuleEntry, ModuleExit or GetPluginFactory";
        dlclose(library);
        return nullptr;
    }
    // ModuleEntry gets the library handle and must succeed before the factory is requested.
    if (!entry(library)) {
        error = "ModuleEntry of " + binary + " failed";
        dlclose(library);
        return nullptr;
    }
    std::unique_ptr<PluginModule> module(new PluginModule());
    module->library = library;
    module->moduleExit = exit;
    module->pluginFactory = getFactory();
    if (!module->pluginFactory) {
        // Returning null destroys module, whose destructor runs ModuleExit and closes the library.
        error = "GetPluginFactory of " + binary + " returned nothing";
        return nullptr;
    }
    return module;
}

PluginModule::~PluginModule()
{
    // The factory is released before ModuleExit; the library is closed last.
    if (pluginFactory)
        pluginFactory->release();
    if (moduleExit)
        moduleExit();
    if (library)
        dlclose(library);
}

int32 PluginModule::findClass(const char* category, PClassInfo& info) const
{
    const int32 count = pluginFactory->countClasses();
    // Finds the first class whose category matches exactly. On -1, info holds whatever the last
    // getClassInfo call left.
    for (int32 i = 0; i < count; ++i)
        if (pluginFactory->getClassInfo(i, &info) == kResultOk && std::strcmp(info.category, category) == 0)
            return i;
    return -1;
}

} // namespace Kelvorn::Host
