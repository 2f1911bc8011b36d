// Plug-in factory: class information in the three forms the host may ask for, and instance creation.
#include "platform/vst3/PluginFactory.h"

#include <cstring>

namespace Kelvorn {

using namespace Steinberg;

PluginFactory::PluginFactory(const PFactoryInfo& info) : factoryInfo(info) {}

// Drops the reference that setHostContext took.
PluginFactory::~PluginFactory()
{
    if (hostContext)
        hostContext->release();
}

bool PluginFactory::registerClass(const PClassInfo2& info, CreateFunction create, void* context)
{
    // A null create function or a duplicate class id is refused, so each id maps to exactly one
    // entry.
    if (!create || isRegistered(info.cid))
        return false;
    classes.push_back(Entry{info, create, context});
    return true;
}

bool PluginFactory::isRegistered(const TUID cid) const
{
    // Linear scan comparing all 16 bytes of the class id.
    for (const Entry& entry : classes)
        if (std::memcmp(entry.info.cid, cid, sizeof(TUID)) == 0)
            return true;
    return false;
}

tresult PLUGIN_API PluginFactory::queryInterface(const TUID iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    // Each matching QUERY_INTERFACE adds a reference and returns; FUnknown is answered with the
    // IPluginFactory pointer.
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IPluginFactory)
    QUERY_INTERFACE(iid, obj, IPluginFactory::iid, IPluginFactory)
    QUERY_INTERFACE(iid, obj, IPluginFactory2::iid, IPluginFactory2)
    QUERY_INTERFACE(iid, obj, IPluginFactory3::iid, IPluginFactory3)
    *obj = nullptr;
    return kNoInterface;
}

uint32 PLUGIN_API PluginFactory::addRef()
{
    // refCount starts at 1, the reference held by whoever constructed the factory.
    return static_cast<uint32>(FUnknownPrivate::atomicAdd(refCount, 1));
}

uint32 PLUGIN_API PluginFactory::release()
{
    // atomicAdd returns the new count; the call that reaches 0 deletes the factory.
    const int32 left = FUnknownPrivate::atomicAdd(refCount, -1);
    if (left == 0) {
        delete this;
        return 0;
    }
    return static_cast<uint32>(left);
}

tresult PLUGIN_API PluginFactory::getFactoryInfo(PFactoryInfo* info)
{
    if (!info)
        return kInvalidArgument;
    *info = factoryInfo;
    return kResultOk;
}

int32 PLUGIN_API PluginFactory::countClasses()
{
    return static_cast<int32>(classes.size());
}

const PluginFactory::Entry* PluginFactory::entryAt(int32 index) const
{
    if (index < 0 || index >= static_cast<int32>(classes.size()))
        return nullptr;
    return &classes[static_cast<size_t>(index)];
}

tresult PLUGIN_API PluginFactory::getClassInfo(int32 index, PClassInfo* info)
{
    const Entry* entry = entryAt(index);
    // Both checks give kInvalidArgument, so a bad index and a null info are reported alike.
    if (!info)
        return kInvalidArgument;
    if (!entry)
        return kInvalidArgument;
    *info = PClassInfo();
    std::memcpy(info->cid, entry->info.cid, sizeof(TUID));
    info->cardinality = entry->info.cardinality;
    strncpy8(info->category, entry->info.category, PClassInfo::kCategorySize);
    strncpy8(info->name, entry->info.name, PClassInfo::kNameSize);
    return kResultOk;
}

tresult PLUGIN_API PluginFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
    const Entry* entry = entryAt(index);
    if (!info || !entry)
        return kInvalidArgument;
    *info = entry->info;
    return kResultOk;
}

tresult PLUGIN_API PluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
    const Entry* entry = entryAt(index);
    if (!info || !entry)
        return kInvalidArgument;
    // The wide form is built from the stored ASCII PClassInfo2.
    info->fromAscii(entry->info);
    return kResultOk;
}

tresult PLUGIN_API PluginFactory::setHostContext(FUnknown* context)
{
    // The new context gets its reference before the old one is released, so passing the same
    // context again never drops it to zero.
    if (context)
        context->addRef();
    if (hostContext)
        hostContext->release();
    hostContext = context;
    return kResultOk;
}

tresult PLUGIN_API PluginFactory::createInstance(FIDString cid, FIDString iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (!cid || !iid)
        return kInvalidArgument;
    for (const Entry& entry : classes) {
        if (std::memcmp(entry.info.cid, cid, sizeof(TUID)) != 0)
            continue;
        FUnknown* instance = nullptr;
        try {
            instance = entry.create(entry.context);
        } catch (...) { // a failed allocation must not cross into the host
            instance = nullptr;
        }
        // A null result or an exception from create is reported as kOutOfMemory.
        if (!instance)
            return kOutOfMemory;
        TUID wanted;
        // The id arrives as a FIDString; it is copied into a TUID for queryInterface.
        std::memcpy(wanted, iid, sizeof(TUID));
        const tresult result = instance->queryInterface(wanted, obj);
        // After this release only the caller's reference is left, so a failed query frees the
        // instance.
        instance->release(); // the caller holds the reference queryInterface added
        if (result != kResultOk)
            *obj = nullptr;
        // Any failing query result is reported as kNoInterface, as is an unknown class id below.
        return result == kResultOk ? kResultOk : kNoInterface;
    }
    return kNoInterface;
}

} // namespace Kelvorn
