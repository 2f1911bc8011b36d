// The VST 3 editor window on the controller binding.
#include "window/QelVST3EditorWrapper.h"

#include "gui/engine/QelBaseEditor.h"
#include "parameters/QelBaseParametersController.h"
#include "plugin/QelVST3ControllerWrapper.h"

namespace Kelvorn {

QelVST3EditorWrapper::QelVST3EditorWrapper(QelVST3ControllerWrapper* controller, Backend backend)
    : QelVSTGUIEditorWrapperV4_PresetBar(controller, backend)
{
    zoomResizing = false;
    if (controller != nullptr) {
        manager = controller->getPresetManager();
        userData = controller->getParametersController();
    }
    pushParameters();
}

QelVST3EditorWrapper::~QelVST3EditorWrapper()
{
    // A host that releases the view without removing it: the frame and everything in it go now.
    if (frame != nullptr)
        close();
}

QelVST3ControllerWrapper* QelVST3EditorWrapper::getQelController() const
{
    return static_cast<QelVST3ControllerWrapper*>(controller);
}

void QelVST3EditorWrapper::pushParameters()
{
    QelVST3ControllerWrapper* binding = getQelController();
    if (binding == nullptr)
        return;
    for (int32_t id = 0; id <= kLastPushedId; ++id) {
        const double value = binding->getParamNormalized(static_cast<Steinberg::Vst::ParamID>(id));
        if (productEditor != nullptr)
            productEditor->parameterChanged(id, value);
        QelPresetBarEditor::parameterChanged(id, value);
    }
}

bool QelVST3EditorWrapper::open(void* parent, const char* platformType)
{
    // The bar's manager may have been dropped by a close: take the controller's again.
    if (QelVST3ControllerWrapper* binding = getQelController())
        manager = binding->getPresetManager();
    const bool opened = QelVSTGUIEditorWrapperV4_PresetBar::open(parent, platformType);
    pushParameters();
    return opened;
}

void QelVST3EditorWrapper::close()
{
    QelVSTGUIEditorWrapperV4_PresetBar::close();
}

void QelVST3EditorWrapper::idle()
{
    QelVSTGUIEditorWrapperV4_PresetBar::idle();
    QelVST3ControllerWrapper* binding = getQelController();
    if (binding == nullptr)
        return;
    if (QelBaseParametersController* product = binding->getParametersController())
        product->onIdle();
    binding->watchHeartbeat();
}

void QelVST3EditorWrapper::performParameterEdit(int32_t id, double value)
{
    QelVST3ControllerWrapper* binding = getQelController();
    if (binding == nullptr || id < 0)
        return;
    const auto tag = static_cast<Steinberg::Vst::ParamID>(id);
    if (binding->getParameterObject(tag) == nullptr) {
        // Pseudo-ids (page events, GUI settings) travel to the listeners only; the host never hears them.
        binding->setParamNormalized(tag, value);
        return;
    }
    // A change outside a gesture of this parameter (a typed value, a menu choice, a button the product
    // editor turns into several edits) gets a bracket of its own.
    const bool bracketed = !hasOpenGesture(id);
    if (bracketed)
        hostBeginEdit(id);
    binding->performUserEdit(id, value);
    if (bracketed)
        hostEndEdit(id);
}

void QelVST3EditorWrapper::parameterChanged(int32_t id, double value)
{
    QelVSTGUIEditorWrapperV4_PresetBar::parameterChanged(id, value);
}

Steinberg::IPlugView* createEditorView(QelVST3ControllerWrapper* controller)
{
    return new QelVST3EditorWrapper(controller, VSTGUIEditor::Backend::X11);
}

} // namespace Kelvorn
