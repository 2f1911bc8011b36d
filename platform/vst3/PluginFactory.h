// Plug-in factory: the classes a module offers, through IPluginFactory, IPluginFactory2 and IPluginFactory3.
#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <vector>

namespace Kelvorn {

class PluginFactory : public Steinberg::IPluginFactory3 {
public:
    // Creates one instance of a class; returns it with one reference held by the caller, or null.
    using CreateFunction = Steinberg::FUnknown* (*)(void* context);

    explicit PluginFactory(const Steinberg::PFactoryInfo& info);
    virtual ~PluginFactory();

    PluginFactory(const PluginFactory&) = delete;
    PluginFactory& operator=(const PluginFactory&) = delete;

    // Classes are offered in the order they are registered; a class id already registered is refused.
    bool registerClass(const Steinberg::PClassInfo2& info, CreateFunction create, void* context = nullptr);
    bool isRegistered(const Steinberg::TUID cid) const;

    // FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginFactory
    Steinberg::tresult PLUGIN_API getFactoryInfo(Steinberg::PFactoryInfo* info) override;
    Steinberg::int32 PLUGIN_API countClasses() override;
    Steinberg::tresult PLUGIN_API getClassInfo(Steinberg::int32 index, Steinberg::PClassInfo* info) override;
    Steinberg::tresult PLUGIN_API createInstance(Steinberg::FIDString cid, Steinberg::FIDString iid,
                                                 void** obj) override;
    // IPluginFactory2
    Steinberg::tresult PLUGIN_API getClassInfo2(Steinberg::int32 index, Steinberg::PClassInfo2* info) override;
    // IPluginFactory3
    Steinberg::tresult PLUGIN_API getClassInfoUnicode(Steinberg::int32 index, Steinberg::PClassInfoW* info) override;
    Steinberg::tresult PLUGIN_API setHostContext(Steinberg::FUnknown* context) override;

private:
    struct Entry {
        Steinberg::PClassInfo2 info;
        CreateFunction create;
        void* context;
    };
    const Entry* entryAt(Steinberg::int32 index) const;

    Steinberg::PFactoryInfo factoryInfo;
    std::vector<Entry> classes;
    Steinberg::FUnknown* hostContext = nullptr;
    Steinberg::int32 refCount = 1;
};

} // namespace Kelvorn
