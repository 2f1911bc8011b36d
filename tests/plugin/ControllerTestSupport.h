// Test support for the controller side: a temporary home and settings folder, hand-made states,
// a recording component handler and an editor stub.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/FileSettingsStore.h"
#include "plugin/QelParameterChangeListener.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "public.sdk/source/vst/vsteditcontroller.h"
#include "tests/support/TempHome.h"

namespace vt_test {

// Builders of controller states byte by byte.
void putLe32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t word);
void appendLe32(std::vector<uint8_t>& bytes, uint32_t word);
void appendLe64Double(std::vector<uint8_t>& bytes, double value);
void putLe64Double(std::vector<uint8_t>& bytes, std::size_t offset, double value);
// Prefix (00 00 00 02 "d7wK") and a bank chunk header of kind 0x38 with the given counts; records
// are appended by the caller with the two functions below, which keep the header's data size.
std::vector<uint8_t> stateHeader(uint32_t parameterCount, int32_t recordCount, int32_t hostBypass, int32_t zoomPercent);
void appendNameRecord(std::vector<uint8_t>& bytes, uint32_t program, const char* name);
void appendValueRecord(std::vector<uint8_t>& bytes, uint32_t program, uint32_t parameter, float value);
// A trailer with the marker and the given entries 1..10; the rest 0.
std::vector<uint8_t> trailerBytes(const std::vector<double>& entries1to10);

// Records what the controller tells the host.
class RecordingHandler : public Steinberg::Vst::IComponentHandler {
public:
    struct Call {
        char kind; // 'b' begin, 'p' perform, 'e' end
        Steinberg::Vst::ParamID id;
        double value;
    };
    std::vector<Call> calls;

    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32) override { return Steinberg::kResultOk; }
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    // Lives on the test's stack: reference counting is a no-op.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    std::vector<Call> callsFor(Steinberg::Vst::ParamID id) const;
};

// An open editor as the controller sees it: every parameterChanged is recorded.
class EditorStub : public Steinberg::Vst::EditorView, public Kelvorn::QelParameterChangeListener {
public:
    explicit EditorStub(Steinberg::Vst::EditController* controller) : EditorView(controller) {}
    void parameterChanged(int32_t id, double value) override { changes.emplace_back(id, value); }
    std::vector<std::pair<int32_t, double>> changes;
    std::vector<int32_t> ids() const;
};

} // namespace vt_test
