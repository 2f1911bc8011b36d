// A loaded VST 3 bundle: the shared object, its module entry and its plug-in factory.
#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <memory>
#include <string>

namespace Kelvorn::Host {

class PluginModule {
public:
    // Path of a bundle folder ("X.vst3") or of the shared object inside it. Null and a reason on failure.
    static std::unique_ptr<PluginModule> load(const std::string& path, std::string& error);
    // The shared object inside a bundle folder; any other path is returned as it is.
    static std::string binaryPath(const std::string& path);

    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    Steinberg::IPluginFactory* factory() const { return pluginFactory; }
    // Index of the first class of this category ("Audio Module Class"), or -1.
    Steinberg::int32 findClass(const char* category, Steinberg::PClassInfo& info) const;

private:
    PluginModule() = default;
    void* library = nullptr;
    Steinberg::IPluginFactory* pluginFactory = nullptr;
    bool (*moduleExit)() = nullptr;
};

} // namespace Kelvorn::Host
