// Loads the built bundle through our host and creates its audio processor.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tools/host/PluginModule.h"
#include "tools/host/ProcessorHost.h"

// Each test gets a freshly loaded module and one initialised processor in `host`. Further
// processors made with makeProcessor come from the same module, and they must be released before
// TearDown runs.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        module = Kelvorn::Host::PluginModule::load(VT_BUNDLE_BINARY, error);
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // against a null module.
        ASSERT_TRUE(module) << error;
        host = makeProcessor();
    }
    void TearDown() override
    {
        // The processor was created from the module, so it is released first.
        host.reset();
        module.reset();
    }
    std::unique_ptr<Kelvorn::Host::ProcessorHost> makeProcessor()
    {
        std::string error;
        auto processor = Kelvorn::Host::ProcessorHost::create(*module, error);
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions
        // returning void. On failure the null pointer is still returned to the caller.
        EXPECT_TRUE(processor) << error;
        if (processor) {
            EXPECT_EQ(processor->initialize(), Steinberg::kResultOk);
        }
        return processor;
    }
    // Set-up, buses and activation as a host does it.
    static void start(Kelvorn::Host::ProcessorHost& processor, double rate = 48000.0, Steinberg::int32 maxBlock = 256,
                      Steinberg::int32 sampleSize = Steinberg::Vst::kSample32)
    {
        // A fatal failure here returns only from start, not from the calling test, and the
        // remaining steps are skipped.
        ASSERT_EQ(processor.setup(rate, maxBlock, sampleSize), Steinberg::kResultOk);
        processor.prepareBuses();
        ASSERT_EQ(processor.start(), Steinberg::kResultOk);
    }

    std::unique_ptr<Kelvorn::Host::PluginModule> module;
    std::unique_ptr<Kelvorn::Host::ProcessorHost> host;
};
