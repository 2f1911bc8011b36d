// Fuzz target: the edit controller's setState on any bytes, then getState and every host value.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/os/SettingsStore.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "public.sdk/source/common/memorystream.h"

using namespace Steinberg;

namespace {

// Keeps the shared settings in memory: a state's settings trailer writes them, and a file per input
// would only slow the fuzzer down.
class MemorySettingsStore final : public Kelvorn::SettingsStore {
public:
    bool writeValue(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        values[name].assign(bytes.begin(), bytes.end());
        return true;
    }
    std::optional<std::vector<std::uint8_t>> readValue(const std::string& name) const override
    {
        const auto found = values.find(name);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> values;
};

Kelvorn::QelVST3ControllerWrapper& controller()
{
    static Kelvorn::QelVST3ControllerWrapper* wrapper = [] {
        static MemorySettingsStore store;
        Kelvorn::setUserSettingsStore(&store);
        auto* made = new Kelvorn::QelVST3ControllerWrapper();
        made->initialize(nullptr);
        return made;
    }();
    return *wrapper;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The preset manager looks for the user preset folder under HOME: keep it in a scratch folder.
    static char home[] = "/tmp/vt-fuzz-controller-XXXXXX";
    if (::mkdtemp(home) == nullptr)
        std::abort();
    ::setenv("HOME", home, 1);
    ::setenv("XDG_CONFIG_HOME", home, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Kelvorn::QelVST3ControllerWrapper& wrapper = controller();
    MemoryStream in(const_cast<uint8_t*>(data), static_cast<TSize>(size));
    wrapper.setState(&in);
    MemoryStream out;
    if (wrapper.getState(&out) != kResultOk || out.getSize() == 0)
        std::abort();
    for (int32 index = 0; index < wrapper.getParameterCount(); ++index) {
        Vst::ParameterInfo info{};
        if (wrapper.getParameterInfo(index, info) != kResultOk)
            std::abort();
        const double value = wrapper.getParamNormalized(info.id);
        if (!(value >= 0.0 && value <= 1.0))
            std::abort();
    }
    return 0;
}
