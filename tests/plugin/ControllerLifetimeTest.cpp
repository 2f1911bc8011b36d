// A controller released from a host's exit handler, after the bundle's static objects are gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tools/host/ControllerHost.h"
#include "tools/host/PluginModule.h"
#include "tools/host/ProcessorHost.h"

namespace {

using namespace Steinberg;
using Kelvorn::Host::ControllerHost;
using Kelvorn::Host::PluginModule;
using Kelvorn::Host::ProcessorHost;

// Held in plain pointers, so that nothing of the test itself is destroyed before the exit handler runs.
PluginModule* gModule = nullptr;
ProcessorHost* gProcessor = nullptr;
std::unique_ptr<ControllerHost>* gController = nullptr;

void releaseControllerAtExit()
{
    // Terminates and releases the controller: its destructor writes the shared settings.
    gController->reset();
}

// A host that releases plug-in objects from its own exit handler, registered before it loaded the
// bundle: the bundle's static objects are destroyed before the handler runs.
void releasePluginFromAnExitHandler()
{
    char home[] = "/tmp/vt-exit-home-XXXXXX";
    if (::mkdtemp(home) == nullptr)
        std::_Exit(3);
    ::setenv("HOME", home, 1);
    ::setenv("XDG_CONFIG_HOME", home, 1);
    std::atexit(releaseControllerAtExit);
    std::string error;
    auto module = PluginModule::load(VT_BUNDLE_BINARY, error);
    if (!module)
        std::_Exit(4);
    auto processor = ProcessorHost::create(*module, error);
    if (!processor || processor->initialize() != kResultOk)
        std::_Exit(5);
    auto controller = ControllerHost::create(*module, processor->component(), error);
    if (!controller || controller->initialize() != kResultOk)
        std::_Exit(6);
    gModule = module.release();
    gProcessor = processor.release();
    gController = new std::unique_ptr<ControllerHost>(std::move(controller));
    std::exit(0);
}

TEST(ControllerLifetimeDeathTest, AControllerReleasedFromAHostsExitHandlerExitsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(releasePluginFromAnExitHandler(), ::testing::ExitedWithCode(0), "");
}

} // namespace
