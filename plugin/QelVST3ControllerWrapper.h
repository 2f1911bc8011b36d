// The VST 3 edit controller: host parameters, routing of every change, both states, open editors.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "parameters/QelMasterController.h"
#include "platform/os/SettingsStore.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

class QelPresetManager;
class QelVantorTavine_v2Controller;

namespace Kelvorn {

class QelParameterChangeListener;
class QelVST3ControllerWrapper;

// Makes the editor view for a controller; the GUI installs it when the library loads, so the
// controller itself knows no GUI. Without one, createView gives null.
using EditorViewFactory = Steinberg::IPlugView* (*)(QelVST3ControllerWrapper* controller);
void setEditorViewFactory(EditorViewFactory factory);

// Registers the host parameters from the parameter table, owns the product controller and the
// preset manager, and routes every parameter change to them and to the open editors. Holds the
// processing heartbeat that the editor idle watches. UI thread only.
class QelVST3ControllerWrapper : public Steinberg::Vst::EditControllerEx1, public QelMasterController {
public:
    // A real controller state is 4713 bytes; anything past this is not one of ours.
    static constexpr Steinberg::int64 kMaxStateSize = 1 << 20;
    // Watch ticks without a heartbeat change before the audio counts as stalled (240 ms at 30 ms).
    static constexpr int32_t kStallTickLimit = 8;

    QelVST3ControllerWrapper();
    ~QelVST3ControllerWrapper() override;

    // Factory create function: one binding, returned as its IEditController with one reference.
    static Steinberg::FUnknown* createInstance(void* context);

    // IPluginBase, IEditController
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API terminate() override;
    Steinberg::tresult PLUGIN_API setComponentState(Steinberg::IBStream* stream) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* stream) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* stream) override;
    // The host's own changes (automation, its copy of the processor's outputs and heartbeat).
    Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                     Steinberg::Vst::ParamValue value) override;
    // "editor" gives a new editor view from the installed factory; any other name null.
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;
    void editorAttached(Steinberg::Vst::EditorView* editor) override;
    void editorRemoved(Steinberg::Vst::EditorView* editor) override;
    // A view destroyed while still listed is dropped too, so no change is sent to a dead view.
    void editorDestroyed(Steinberg::Vst::EditorView* editor) override;

    // Host queries the SDK's base classes answer unsafely (an index out of range throws, text is
    // printed or converted without bounds, a message's attributes are trusted): every one gives an
    // error code instead.
    Steinberg::tresult PLUGIN_API getParameterInfo(Steinberg::int32 paramIndex,
                                                   Steinberg::Vst::ParameterInfo& info) override;
    Steinberg::tresult PLUGIN_API getParamStringByValue(Steinberg::Vst::ParamID id,
                                                        Steinberg::Vst::ParamValue valueNormalized,
                                                        Steinberg::Vst::String128 string) override;
    Steinberg::tresult PLUGIN_API getParamValueByString(Steinberg::Vst::ParamID id, Steinberg::Vst::TChar* string,
                                                        Steinberg::Vst::ParamValue& valueNormalized) override;
    Steinberg::tresult PLUGIN_API getUnitInfo(Steinberg::int32 unitIndex, Steinberg::Vst::UnitInfo& info) override;
    // No message is expected from the processor: any message is declined without reading it.
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage* message) override;

    // QelMasterController
    void editParameter(int32_t id, double value) override;
    void writeGlobalSetting(int32_t index, double value) override;
    void readGlobalSetting(int32_t index, double* value) override;
    QelPresetManager* getPresetManager() override;
    QelBaseParametersController* getParametersController() override;

    // A change the user made in an open editor: the controller's value and every listener, then
    // the host's edit. Unlike the host's own changes, the product controller may answer it.
    void performUserEdit(int32_t id, double value);
    // Every open editor's parameterChanged, in the order they were attached.
    void notifyEditors(int32_t id, double value);
    // Run on each editor timer tick after the product controller's idle: declares the audio
    // stalled (kAudioStalled) after kStallTickLimit ticks without a heartbeat change.
    void watchHeartbeat();

    OBJ_METHODS(QelVST3ControllerWrapper, Steinberg::Vst::EditControllerEx1)

private:
    // The hub of all parameter traffic; the host's entry and our own edits both end here.
    Steinberg::tresult routeParameterChange(int32_t id, double value);
    void registerParameters();
    Steinberg::tresult setUp(Steinberg::FUnknown* context);
    Steinberg::tresult readState(Steinberg::IBStream* stream);
    Steinberg::tresult readComponentState(Steinberg::IBStream* stream);

    // Declared before the product controller and the preset manager: they write settings as they go.
    SettingsStoreUse settingsUse;
    // The view as the SDK names it (still valid in its destructor) and its listener side.
    struct OpenEditor {
        Steinberg::Vst::EditorView* view;
        QelParameterChangeListener* listener;
    };
    std::vector<OpenEditor> editors;
    std::unique_ptr<QelVantorTavine_v2Controller> productController;
    std::unique_ptr<QelPresetManager> presetManager;
    bool editing = false;
    // Set while a change the host made is routed, so that it is not echoed back as an edit.
    bool hostChange = false;
    double heartbeat = 0.0;
    double lastHeartbeat = 0.0;
    int32_t stallTicks = 0;
};

} // namespace Kelvorn
