// The plug-in factory's class list: order, refusals and instance creation failures.
#include <gtest/gtest.h>

#include "platform/vst3/PluginFactory.h"
#include "pluginterfaces/vst/ivstcomponent.h"

using namespace Steinberg;

namespace {

// Checks the plug-in factory's class list directly. The classes come from classInfo, which varies
// only the first word of the id, and their creator always returns null. The expected behaviour:
// classes are listed in registration order, and a repeated id or a missing creator is refused. The
// factory info carries the Unicode flag, null arguments get kInvalidArgument, and a failed
// creation clears the output pointer.
FUnknown* createNothing(void*)
{
    return nullptr;
}

PClassInfo2 classInfo(uint32 first, const char* name)
{
    TUID cid;
    FUID(first, 2, 3, 4).toTUID(cid);
    return PClassInfo2(cid, PClassInfo::kManyInstances, "Audio Module Class", name, 0, "Fx", nullptr, "1.0.0",
                       "VST 3.7.1");
}

TEST(PluginFactory, KeepsClassesInOrderAndRefusesDuplicateIds)
{
    // No addRef is made, so the final release() must bring the count from one to zero.
    auto* factory = new Kelvorn::PluginFactory(PFactoryInfo("Maker", "https://maker.example", "", 0));
    EXPECT_TRUE(factory->registerClass(classInfo(1, "First"), createNothing));
    EXPECT_TRUE(factory->registerClass(classInfo(2, "Second"), createNothing));
    EXPECT_FALSE(factory->registerClass(classInfo(1, "Again"), createNothing));
    // A registration without a creator is refused even though id 3 is new, leaving two classes.
    EXPECT_FALSE(factory->registerClass(classInfo(3, "No creator"), nullptr));
    ASSERT_EQ(factory->countClasses(), 2);
    PClassInfo info;
    ASSERT_EQ(factory->getClassInfo(1, &info), kResultOk);
    EXPECT_STREQ(info.name, "Second");
    EXPECT_EQ(factory->getClassInfo(0, nullptr), kInvalidArgument);

    PFactoryInfo factoryInfo;
    ASSERT_EQ(factory->getFactoryInfo(&factoryInfo), kResultOk);
    EXPECT_TRUE(factoryInfo.flags & PFactoryInfo::kUnicode) << "the class strings are Unicode for hosts";

    // A class whose creator fails gives an error and no object.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_NE(factory->createInstance(info.cid, Vst::IComponent::iid, &object), kResultOk);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(factory->createInstance(nullptr, Vst::IComponent::iid, &object), kInvalidArgument);
    EXPECT_EQ(factory->release(), 0u);
}

} // namespace
