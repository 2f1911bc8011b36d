// The processor binding around a recording stand-in effect, driven through our host.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plugin/QelVST3EffectWrapper.h"
#include "tests/plugin/FakeEffect.h"
#include "tools/host/ProcessorHost.h"

class EffectWrapperFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        effect = new FakeEffect(log);
        wrapper = new Kelvorn::QelVST3EffectWrapper(effect);
        std::string error;
        host = Kelvorn::Host::ProcessorHost::adopt(static_cast<Steinberg::Vst::IComponent*>(wrapper), error);
        ASSERT_TRUE(host) << error;
        ASSERT_EQ(host->initialize(), Steinberg::kResultOk);
    }
    // Sets up at 48 kHz and starts; all: every bus active, not only the main ones.
    void start(Steinberg::int32 maxBlock = 64, Steinberg::int32 sampleSize = Steinberg::Vst::kSample32,
               Steinberg::int32 bufferFrames = 0, bool all = false)
    {
        ASSERT_EQ(host->setup(48000.0, maxBlock, sampleSize), Steinberg::kResultOk);
        host->prepareBuses(all, bufferFrames);
        ASSERT_EQ(host->start(), Steinberg::kResultOk);
    }

    FakeEffectLog log;
    FakeEffect* effect = nullptr;
    Kelvorn::QelVST3EffectWrapper* wrapper = nullptr;
    std::unique_ptr<Kelvorn::Host::ProcessorHost> host;
};
