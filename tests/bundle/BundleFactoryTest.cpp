// The bundle's exports and plug-in factory as a host sees them after dlopen.
#include <dlfcn.h>

#include <cstring>

#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "tests/bundle/BundleFixture.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Hosts keep class ids in their projects: these bytes must never change.
const FUID kProcessorId(0xE30C23C3, 0xC3724903, 0xB9B8FFAC, 0x82ABACE4);
// Fixed like the processor id; the processor must report this id as its controller class, and the
// two must differ.
const FUID kControllerId(0x2D8CAE5C, 0x671A4C77, 0x87DD366A, 0x4F5E4289);

// A plain test without the fixture; the bundle is opened directly by its path.
TEST(BundleExports, OnlyTheModuleEntryPointsAreVisible)
{
    void* library = dlopen(VT_BUNDLE_BINARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    EXPECT_TRUE(dlsym(library, "GetPluginFactory"));
    EXPECT_TRUE(dlsym(library, "ModuleEntry"));
    EXPECT_TRUE(dlsym(library, "ModuleExit"));
    // An internal C++ symbol and an "InitDll" name must not be exported, so only the module entry
    // points are visible.
    EXPECT_FALSE(dlsym(library, "_ZN7Kelvorn11roundBypassEd"));
    EXPECT_FALSE(dlsym(library, "InitDll"));

    using Exit = bool (*)();
    auto exit = reinterpret_cast<Exit>(dlsym(library, "ModuleExit"));
    // Called without this test having called ModuleEntry, ModuleExit must return false.
    EXPECT_FALSE(exit()) << "an exit without an entry is refused";
    // Balances this test's dlopen.
    dlclose(library);
}

TEST_F(BundleTest, FactoryIsBuiltOnceAndUnicode)
{
    using GetFactory = IPluginFactory* (*)();
    // RTLD_NOLOAD returns a handle only when the library is already loaded, here by the fixture's
    // module.
    void* library = dlopen(VT_BUNDLE_BINARY, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    ASSERT_TRUE(library);
    IPluginFactory* again = reinterpret_cast<GetFactory>(dlsym(library, "GetPluginFactory"))();
    // A second GetPluginFactory call must return the same factory object the fixture holds.
    EXPECT_EQ(again, module->factory());
    // Drops the reference this extra call handed out.
    again->release();
    dlclose(library);

    PFactoryInfo info;
    ASSERT_EQ(module->factory()->getFactoryInfo(&info), kResultOk);
    // The factory must set kUnicode, in line with the getClassInfoUnicode call checked below.
    EXPECT_TRUE(info.flags & PFactoryInfo::kUnicode);
    EXPECT_STREQ(info.vendor, "Kelvorn");
}

TEST_F(BundleTest, ProcessorAndControllerClassesInAllThreeForms)
{
    IPluginFactory* factory = module->factory();
    IPluginFactory3* factory3 = nullptr;
    // queryInterface adds a reference, released at the end of the test.
    ASSERT_EQ(factory->queryInterface(IPluginFactory3::iid, reinterpret_cast<void**>(&factory3)), kResultOk);
    // Index 0 is the processor and index 1 the controller.
    ASSERT_EQ(factory->countClasses(), 2);

    PClassInfo info;
    ASSERT_EQ(factory->getClassInfo(0, &info), kResultOk);
    EXPECT_TRUE(FUID::fromTUID(info.cid) == kProcessorId);
    EXPECT_EQ(info.cardinality, PClassInfo::kManyInstances);
    EXPECT_STREQ(info.category, "Audio Module Class");
    EXPECT_STREQ(info.name, "Vantor Tavine");

    PClassInfo2 info2;
    ASSERT_EQ(factory3->getClassInfo2(0, &info2), kResultOk);
    // 1 is the SDK's kDistributable component flag; the controller, checked below, has none.
    EXPECT_EQ(info2.classFlags, 1u);
    EXPECT_STREQ(info2.subCategories, "Fx|Delay");
    EXPECT_STREQ(info2.version, "2.0.0");
    EXPECT_STREQ(info2.sdkVersion, "VST 3.7.1");

    PClassInfoW infoW;
    ASSERT_EQ(factory3->getClassInfoUnicode(0, &infoW), kResultOk);
    char name[65] = {};
    // The UTF-16 name is converted to ASCII, at most 64 characters; the 65th byte keeps the
    // terminator.
    UString(infoW.name, 64).toAscii(name, 64);
    EXPECT_STREQ(name, "Vantor Tavine");
    // The category stays an 8-bit string even in PClassInfoW.
    EXPECT_STREQ(infoW.category, "Audio Module Class");
    EXPECT_TRUE(FUID::fromTUID(infoW.cid) == kProcessorId);

    ASSERT_EQ(factory3->getClassInfo2(1, &info2), kResultOk);
    EXPECT_TRUE(FUID::fromTUID(info2.cid) == kControllerId);
    EXPECT_STREQ(info2.category, "Component Controller Class");
    EXPECT_STREQ(info2.name, "Vantor TavineController");
    EXPECT_EQ(info2.classFlags, 0u);
    EXPECT_STREQ(info2.subCategories, "");
    EXPECT_STREQ(info2.version, "2.0.0");
    EXPECT_STREQ(info2.sdkVersion, "VST 3.7.1");

    // Indices past the two classes, and negative ones, are refused by every form of the query.
    EXPECT_NE(factory->getClassInfo(2, &info), kResultOk);
    EXPECT_NE(factory3->getClassInfo2(-1, &info2), kResultOk);
    EXPECT_NE(factory3->getClassInfoUnicode(5, &infoW), kResultOk);
    // A null host context is accepted.
    EXPECT_EQ(factory3->setHostContext(nullptr), kResultOk);
    factory3->release();
}

TEST_F(BundleTest, EveryClassCreatesAndUnknownRequestsAreRefused)
{
    IPluginFactory* factory = module->factory();
    for (int32 i = 0; i < factory->countClasses(); ++i) {
        PClassInfo info;
        ASSERT_EQ(factory->getClassInfo(i, &info), kResultOk);
        FUnknown* object = nullptr;
        // Each class must be creatable as a plain FUnknown.
        ASSERT_EQ(factory->createInstance(info.cid, FUnknown::iid, reinterpret_cast<void**>(&object)), kResultOk);
        ASSERT_TRUE(object);
        object->release();
    }
    TUID unknown = {};
    // Set to a non-null value first, so the test sees that a refused request writes null.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_NE(factory->createInstance(unknown, IComponent::iid, &object), kResultOk);
    EXPECT_EQ(object, nullptr);
    TUID processor;
    kProcessorId.toTUID(processor);
    // A known class asked for an interface it does not create is refused the same way.
    EXPECT_NE(factory->createInstance(processor, IPluginFactory::iid, &object), kResultOk);
    EXPECT_EQ(object, nullptr);
}

TEST_F(BundleTest, ProcessorNamesTheControllerClass)
{
    TUID controller = {};
    // getControllerClassId must fill in the controller's id.
    ASSERT_EQ(host->component()->getControllerClassId(controller), kResultTrue);
    EXPECT_TRUE(FUID::fromTUID(controller) == kControllerId);
    EXPECT_FALSE(kControllerId == kProcessorId);
    IProcessContextRequirements* requirements = nullptr;
    ASSERT_EQ(
        host->component()->queryInterface(IProcessContextRequirements::iid, reinterpret_cast<void**>(&requirements)),
        kResultOk);
    // The processor must ask for the tempo in its process context.
    EXPECT_TRUE(requirements->getProcessContextRequirements() & IProcessContextRequirements::kNeedTempo);
    // Balances the reference queryInterface added.
    requirements->release();
}

} // namespace
