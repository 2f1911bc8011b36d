// The VST 3 editor window: the preset-bar window bound to the controller binding: preset manager, product
// controller, parameter pushes, host edits and the controller's idle work.
#pragma once

#include "plugin/QelParameterChangeListener.h"
#include "window/QelVSTGUIEditorWrapperV4_PresetBar.h"

namespace Kelvorn {

class QelVST3ControllerWrapper;

// The controller binding lists it (as a parameter change listener) while it is attached, so every
// parameter echo reaches the product editor and the bar.
class QelVST3EditorWrapper : public QelVSTGUIEditorWrapperV4_PresetBar, public QelParameterChangeListener {
public:
    static constexpr int32_t kLastPushedId = 114;

    explicit QelVST3EditorWrapper(QelVST3ControllerWrapper* controller, Backend backend = Backend::X11);
    ~QelVST3EditorWrapper() override;

    bool open(void* parent, const char* platformType) override;
    void close() override;
    void idle() override;
    // The controller's value and every listener, then the host's edit: only a host parameter reaches
    // the host, always between a begin and an end of an edit.
    void performParameterEdit(int32_t id, double value) override;
    void parameterChanged(int32_t id, double value) override;

    QelVST3ControllerWrapper* getQelController() const;

private:
    // Every id 0 to 114 with the controller's value, to the product editor, then to the bar.
    void pushParameters();
};

// The view the controller's createView("editor") returns (X11 backend).
Steinberg::IPlugView* createEditorView(QelVST3ControllerWrapper* controller);

} // namespace Kelvorn
